/*
 * Drives the leaderboard with Firebase off, once after sign-in and once without it. In the first
 * test the platform layer is initialized and the profile filled before the frame that starts
 * AuthManager; the board then answers with one row made from that profile. Without an AuthManager
 * the board stays uninitialized and answers with an empty list and a warning.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"
#include "game/shell/platform/AuthManager.h"
#include "game/shell/platform/LeaderboardManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/ShellFixture.h"

namespace {

// The given flag tells an empty answer from a callback that never ran.
struct Answer {
  std::vector<LeaderboardManager::LeaderboardPlayer> rows;
  std::optional<std::string> userId;
  int rank = 0;
  bool given = false;
};

// The callback writes into a local by reference, so this works only while GetLeaderboard answers
// before it returns.
Answer Ask(LeaderboardManager& board) {
  Answer a;
  board.GetLeaderboard([&](const auto& rows, const auto& id, int rank) { a = {rows, id, rank, true}; });
  return a;
}

// Clears the language override in a destructor, so it also goes when an ASSERT leaves the test
// early.
struct LanguageReset {
  ~LanguageReset() { Application::ClearSystemLanguage(); }
};

}  // namespace

TEST(Leaderboard, SignInAtStartLetsTheBoardAnswerWithTheLocalPlayersRow) {
  struct Case {
    const char* name;
    int experience;
    int fishes;
    const char* shownName;
  };
  // An empty profile name has to come out as "Anonym"; a set one passes through unchanged.
  const Case cases[] = {{"", 0, 0, "Anonym"}, {"Mira", 2500, 17, "Mira"}};
  LanguageReset languageReset;
  Application::SetSystemLanguage(SystemLanguage::Russian);
  for (const Case& c : cases) {
    TestEngine te;
    LeaderboardManager* board;
    {
      BuildScope scope;
      ShellFixture::AddPlatformLayer();
      // The board listens from its enabling on, which comes before any start.
      board = GameObject::Create("Leaderboard")->AddComponent<LeaderboardManager>();
      GameObject::Create("AuthManager")->AddComponent<AuthManager>();
    }
    PlatformSDKs::Instance()->Init();
    PlayerInfo* profile = PlatformSDKs::Instance()->playerInfo();
    profile->SetPlayerName(c.name);
    profile->SetExperience(c.experience);
    profile->SetFishesKilled(c.fishes);
    te.Step();
    EXPECT_TRUE(
        te.log().Contains("AuthManager: Firebase leaderboard auth disabled. ORKESSA_FIREBASE=off, "
                          "Firebase.App=missing, Firebase.Auth=missing.",
                          Debug::LogType::Log));
    ASSERT_TRUE(board->isInitialized);

    const Answer a = Ask(*board);
    ASSERT_TRUE(a.given) << c.shownName;
    ASSERT_EQ(a.rows.size(), 1u) << c.shownName;
    const auto& row = a.rows[0];
    EXPECT_EQ(row.UserId, "local-player");
    EXPECT_EQ(row.Name, c.shownName);
    EXPECT_EQ(row.Score, c.experience);
    EXPECT_EQ(row.Level, profile->UserLevel());
    EXPECT_EQ(row.Fishes, c.fishes);
    EXPECT_EQ(row.Rank, 1);
    EXPECT_EQ(row.Language, "Russian");
    EXPECT_EQ(a.userId, std::optional<std::string>("local-player"));
    EXPECT_EQ(a.rank, 1);

    board->SubmitScore();
    EXPECT_TRUE(te.log().Contains("SubmitScore пропущен: Firebase отключен."));
  }
}

TEST(Leaderboard, BeforeSignInTheBoardIsEmptyAndScoresGoNowhere) {
  TestEngine te;
  auto* board = GameObject::Create("Leaderboard")->AddComponent<LeaderboardManager>();
  te.Step();
  board->SubmitScore();
  EXPECT_TRUE(te.log().entries().empty());
  const Answer a = Ask(*board);
  EXPECT_TRUE(a.given);
  EXPECT_TRUE(a.rows.empty());
  // No user id and rank -1 together mean that the local player has no place on the board.
  EXPECT_EQ(a.userId, std::nullopt);
  EXPECT_EQ(a.rank, -1);
  EXPECT_TRUE(te.log().Contains("LeaderboardManager не инициализирован", Debug::LogType::Warning));
  board->GetLeaderboard(nullptr);  // nobody to answer: only the warning
  // One warning comes from Ask and one from the null callback, which must not be invoked.
  EXPECT_EQ(te.log().Count(Debug::LogType::Warning), 2);
}
