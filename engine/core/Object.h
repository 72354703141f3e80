#pragma once
#include <cstdint>
#include <memory>
#include <string>

/// Shared between an object and the handles that point at it; dies with the object's destruction mark.
struct LifeToken {
  bool alive = true;
};

/// Base of everything that lives in a scene: game objects and their components.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Unique per run, never reused.
  std::int64_t GetInstanceID() const { return instanceId_; }
  /// The token that handles watch; alive until the object is marked destroyed.
  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
  /// False from the moment the object is marked destroyed.
  bool alive() const { return token_->alive; }

 protected:
  void MarkDead() { token_->alive = false; }

 private:
  std::shared_ptr<LifeToken> token_;
  std::int64_t instanceId_;
};
