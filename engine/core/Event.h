#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

/// Unsubscribes from an event when reset or destroyed. Move-only.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
  Subscription(Subscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      unsubscribe_ = std::exchange(other.unsubscribe_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  /// Unsubscribes now; later resets do nothing.
  void Reset() {
    if (auto f = std::exchange(unsubscribe_, nullptr)) f();
  }
  /// True while subscribed.
  explicit operator bool() const { return static_cast<bool>(unsubscribe_); }

 private:
  std::function<void()> unsubscribe_;
};

/// A list of subscriptions that all end together (typically in OnDisable).
class SubscriptionSet {
 public:
  void Add(Subscription s) { subs_.push_back(std::move(s)); }
  SubscriptionSet& operator+=(Subscription s) {
    Add(std::move(s));
    return *this;
  }
  void Reset() {
    auto subs = std::move(subs_);
    subs_.clear();
  }
  bool empty() const { return subs_.empty(); }

 private:
  std::vector<Subscription> subs_;
};

/// A multicast event. Raising with no listener does nothing. Listeners may subscribe, unsubscribe
/// or raise again during a raise: a listener removed during a raise is not called afterwards,
/// one added during a raise is called from the next raise on.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  /// Adds a listener; it stays until the returned token is reset or destroyed.
  [[nodiscard]] Subscription Subscribe(Handler handler) {
    const std::uint64_t id = Add(std::move(handler));
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
      if (auto s = weak.lock()) RemoveFrom(*s, id);
    });
  }

  /// Adds a listener that stays until Remove(id) or Clear().
  std::uint64_t Add(Handler handler) {
    auto l = std::make_shared<Listener>();
    l->id = ++state_->nextId;
    l->handler = std::move(handler);
    state_->listeners.push_back(l);
    return l->id;
  }
  void Remove(std::uint64_t id) { RemoveFrom(*state_, id); }
  void Clear() {
    for (auto& l : state_->listeners) l->removed = true;
    state_->listeners.clear();
    state_->removedCount = 0;
  }

  /// Calls every listener subscribed before this raise began, in subscription order.
  void Invoke(Args... args) const {
    if (empty()) return;
    auto keep = state_;  // a listener may destroy the object that owns this event
    const auto snapshot = keep->listeners;
    for (const auto& l : snapshot) {
      if (!l->removed) l->handler(args...);
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

  int listenerCount() const { return static_cast<int>(state_->listeners.size() - state_->removedCount); }
  bool empty() const { return listenerCount() == 0; }

 private:
  struct Listener {
    std::uint64_t id = 0;
    Handler handler;
    bool removed = false;
  };
  struct State {
    /// In subscription order, so by rising id; removed listeners stay until they are half the list.
    std::vector<std::shared_ptr<Listener>> listeners;
    std::uint64_t nextId = 0;
    std::size_t removedCount = 0;
  };
  // Tens of thousands of items each listen and leave together when their tree goes: a leave finds its
  // listener by id and only marks it, and the list is swept once removed ones are the most of it.
  static void RemoveFrom(State& s, std::uint64_t id) {
    auto it = std::lower_bound(s.listeners.begin(), s.listeners.end(), id,
                               [](const std::shared_ptr<Listener>& l, std::uint64_t v) { return l->id < v; });
    if (it == s.listeners.end() || (*it)->id != id || (*it)->removed) return;
    (*it)->removed = true;
    if (++s.removedCount * 2 > s.listeners.size()) {
      std::erase_if(s.listeners, [](const std::shared_ptr<Listener>& l) { return l->removed; });
      s.removedCount = 0;
    }
  }
  std::shared_ptr<State> state_;
};
