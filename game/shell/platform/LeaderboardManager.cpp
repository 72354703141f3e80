#include "game/shell/platform/LeaderboardManager.h"

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "game/shell/platform/AuthManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/profile/PlayerInfo.h"

void LeaderboardManager::OnEnable() {
  subs_ += AuthManager::onAuthSuccess.Subscribe([this] { isInitialized = true; });
}

void LeaderboardManager::OnDisable() { subs_.Reset(); }

void LeaderboardManager::SubmitScore() {
  if (isInitialized) Debug::Log("SubmitScore пропущен: Firebase отключен.");
}

LeaderboardManager::LeaderboardPlayer LeaderboardManager::LocalPlayerRow(const PlayerInfo* profile) {
  const PlayerInfo fresh;
  const PlayerInfo& p = profile ? *profile : fresh;
  LeaderboardPlayer row;
  row.UserId = AuthManager::GetUserID();
  // The saved record cannot tell a name never given from an empty one: a player who never
  // named himself, or cleared his name, shows as "Anonym" rather than as a blank row.
  row.Name = p.PlayerName().empty() ? "Anonym" : p.PlayerName();
  row.Score = p.Experience();
  row.Level = p.UserLevel();
  row.Fishes = p.FishesKilled();
  row.Rank = 1;
  row.Language = std::string(ToString(Application::systemLanguage()));
  return row;
}

void LeaderboardManager::GetLeaderboard(const OnReady& onReady) {
  if (!isInitialized) {
    Debug::LogWarning("LeaderboardManager не инициализирован");
    if (onReady) onReady({}, std::nullopt, -1);
    return;
  }
  const PlatformSDKs* sdk = PlatformSDKs::Instance();
  const std::vector<LeaderboardPlayer> rows{LocalPlayerRow(sdk ? sdk->playerInfo() : nullptr)};
  if (onReady) onReady(rows, AuthManager::GetUserID(), 1);
}
