#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Event.h"

/// The listener list of a widget (a button's click, a slider's change). A listener may destroy the widget
/// that raised it: the list stays alive until the raise is over.
template <class... Args>
class UiEvent {
 public:
  /// Returns an id for RemoveListener.
  std::uint64_t AddListener(std::function<void(Args...)> listener) { return event_.Add(std::move(listener)); }
  void RemoveListener(std::uint64_t id) { event_.Remove(id); }
  void RemoveAllListeners() { event_.Clear(); }
  void Invoke(Args... args) const { event_.Invoke(args...); }
  int listenerCount() const { return event_.listenerCount(); }

 private:
  Event<Args...> event_;
};
