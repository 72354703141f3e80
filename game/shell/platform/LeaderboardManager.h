#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class PlayerInfo;

/// The leaderboard. With the cloud back end switched off it answers with the local player's own
/// row, built from the profile, and only logs score submissions.
class LeaderboardManager : public Component {
 public:
  /// One row of the board.
  struct LeaderboardPlayer {
    std::string UserId;
    std::string Name;
    int Score = 0;
    int Level = 0;
    int Fishes = 0;
    /// 1 is first.
    int Rank = 0;
    std::string Language;
  };
  /// The rows, the local player's id (none before sign-in) and the local player's rank (-1 when unknown).
  using OnReady = std::function<void(const std::vector<LeaderboardPlayer>&, const std::optional<std::string>&, int)>;

  /// Signed in; set by the sign-in notice, which comes once at start, so the manager must be
  /// enabled before the sign-in starts.
  bool isInitialized = false;

  void SubmitScore();
  /// Answers at once, before it returns.
  void GetLeaderboard(const OnReady& onReady);
  /// The local player's row from the profile (null: a fresh one).
  static LeaderboardPlayer LocalPlayerRow(const PlayerInfo* profile);

  void OnEnable() override;
  void OnDisable() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  SubscriptionSet subs_;
};
