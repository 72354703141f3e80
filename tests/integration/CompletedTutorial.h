#pragma once
// A new player who has already been through the first-run tutorial: the tests of the dive, the
// world, the fish and the menus play from a new profile, but their scripted input does not take
// the tutorial's lessons, which would hold the oxygen clock and cover the screen.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/profile/PlayerInfo.h"

/// For a game built in this process: marks the profile's tutorial as completed the moment the
/// profile is read, before any view looks at it. Make one before `GameScene::Build` and keep it
/// alive for the test.
class CompletedTutorial {
 public:
  CompletedTutorial()
      : sub_(PlatformSDKs::OnDataRecieved.Subscribe([] {
          PlatformSDKs* sdk = PlatformSDKs::Instance();
          if (PlayerInfo* p = sdk ? sdk->playerInfo() : nullptr; p && !p->TutorialCompleted()) p->SetTutorialCompleted(true);
        })) {}

 private:
  Subscription sub_;
};

#ifdef LD_GAME_BINARY
/// For a run of the game binary: the game makes a new profile in `dataDir` in two frames, and the
/// stored profile is then marked as through the tutorial. False when that could not be done.
inline bool CompleteTutorialInDataDir(const std::filesystem::path& dataDir) {
  namespace fs = std::filesystem;
  fs::create_directories(dataDir);
  const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 " + std::string(LD_GAME_BINARY) + " --headless --frames 2 --data-dir '" +
                          dataDir.string() + "' > /dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) return false;
  const fs::path file = dataDir / "prefs.json";
  auto prefs = nlohmann::json::parse(std::ifstream(file), nullptr, false);
  if (prefs.is_discarded() || !prefs["strings"].contains(PlatformSDKs::PlayerDataKey())) return false;
  auto& stored = prefs["strings"][PlatformSDKs::PlayerDataKey()];
  auto profile = nlohmann::json::parse(stored.get<std::string>(), nullptr, false);
  if (profile.is_discarded()) return false;
  profile["TutorialCompleted"] = true;
  stored = profile.dump();
  std::ofstream(file) << prefs.dump();
  // The first run's analytics and log are not the test's.
  fs::remove_all(dataDir / "analytics");
  fs::remove(dataDir / "lakediver.log");
  return true;
}
#endif
