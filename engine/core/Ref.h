#pragma once
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

/// A weak handle to a scene object or component (or an interface one of them implements).
/// Reads as empty from the moment its object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* ptr) { Assign(ptr); }  // NOLINT: handles convert from raw pointers like the engine's references
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.rawUnchecked()), token_(other.token()) {}

  Ref& operator=(T* ptr) {
    Assign(ptr);
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    reset();
    return *this;
  }

  /// The object, or nullptr once it is destroyed.
  T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }  // NOLINT

  void reset() {
    ptr_ = nullptr;
    token_.reset();
  }

  T* rawUnchecked() const { return ptr_; }
  const std::shared_ptr<LifeToken>& token() const { return token_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  void Assign(T* ptr) {
    ptr_ = ptr;
    token_.reset();
    if (!ptr) return;
    if constexpr (std::is_base_of_v<Object, T>) {
      token_ = static_cast<const Object*>(ptr)->lifeToken();
    } else if (const auto* o = dynamic_cast<const Object*>(ptr)) {
      token_ = o->lifeToken();
    }
    if (!token_) {
      // Not a scene object: keep a token of our own that never dies.
      token_ = std::make_shared<LifeToken>();
    }
  }

  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> token_;
};
