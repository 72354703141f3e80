#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/shell/popups/PopUpInfo.h"
#include "game/shell/popups/PopupType.h"

class Animator;

/// Base of every popup view: a component on a direct child of the popup manager's object that shows
/// the requests of one type. The queue opens its next request only when the view reports closed.
class PopUpBase : public Component {
 public:
  /// The view's animation state machine, when it has one.
  Animator* animator = nullptr;

  /// The type the view serves.
  virtual PopupType GetPopupType() const = 0;
  /// One-time set-up, run when the manager registers the view.
  virtual void onStart() = 0;
  /// Listens to the view's closed report; the listener goes when the token does.
  [[nodiscard]] virtual Subscription SubscribeOnPopupClosed(std::function<void(PopUpBase*)> handler) {
    return OnPopupClosed.Subscribe(std::move(handler));
  }
  /// Shows a request.
  virtual void Open(const PopUpInfo& info) = 0;
  /// Hides the view; most views report closed from here.
  virtual void Close() = 0;
  /// Plays a state of the animator.
  void Animate(const std::string& state);

 protected:
  /// Raised with the view when it has finished with its request.
  Event<PopUpBase*> OnPopupClosed;
};
