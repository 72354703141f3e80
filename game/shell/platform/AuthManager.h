#pragma once
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// Sign-in for the leaderboard. The cloud back end is switched off in this build, so the local
/// player counts as signed in at once.
class AuthManager : public Component {
 public:
  /// The local player is signed in; raised once, at start.
  static inline Event<> onAuthSuccess;
  static inline std::string LocalUserId = "local-player";

  static std::string GetUserID() { return "local-player"; }
  static void SignInWithGoogle();
  static void SignInWithApple();
  /// Whether the build carries the cloud back end.
  static bool IsFirebaseDefineEnabled();
  /// Whether a type of that name is part of the running build.
  static bool HasType(std::string_view assemblyQualifiedTypeName);

  void Start() override;
  bool wantsFrameCalls() const override { return false; }
};
