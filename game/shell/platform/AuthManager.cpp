/*
 * Stands in for a real sign-in: Start announces the local player as signed in and logs which
 * back-end parts are present, while both sign-in methods only log that they were skipped.
 */
#include "game/shell/platform/AuthManager.h"

#include "engine/core/Debug.h"

namespace {
constexpr std::string_view kAppType = "Firebase.FirebaseApp, Firebase.App";
constexpr std::string_view kAuthType = "Firebase.Auth.FirebaseAuth, Firebase.Auth";
const char* FoundOrMissing(bool found) { return found ? "found" : "missing"; }
}  // namespace

void AuthManager::SignInWithGoogle() { Debug::Log("SignInWithGoogle skipped: Firebase auth is disabled."); }

void AuthManager::SignInWithApple() { Debug::Log("SignInWithApple skipped: Firebase auth is disabled."); }

// Fixed at compile time by ORKESSA_FIREBASE. Here it affects only the log line in Start; defining
// it does not enable the sign-in methods.
bool AuthManager::IsFirebaseDefineEnabled() {
#ifdef ORKESSA_FIREBASE
  return true;
#else
  return false;
#endif
}

bool AuthManager::HasType(std::string_view /*assemblyQualifiedTypeName*/) {
  // The back end's types come only with the back end, and this build links none of it.
  return false;
}

void AuthManager::Start() {
  onAuthSuccess.Invoke();
  Debug::Log(std::string("AuthManager: Firebase leaderboard auth disabled. ORKESSA_FIREBASE=") +
             (IsFirebaseDefineEnabled() ? "on" : "off") + ", Firebase.App=" + FoundOrMissing(HasType(kAppType)) +
             ", Firebase.Auth=" + FoundOrMissing(HasType(kAuthType)) + ".");
}
