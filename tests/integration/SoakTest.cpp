#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/AppOptions.h"
#include "app/GameScene.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "game/catalogue/OwnedItemsFormat.h"
#include "game/diver/DiverWorld.h"
#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/diagnostics/DebugAddEquipment.h"
#include "game/shell/diagnostics/DebugPerfomance.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/profile/PlayerInfoSave.h"
#include "game/shell/views/UIView.h"
#include "game/shell/views/iSimpleView.h"

namespace {

double EnvNumber(const char* name, double fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atof(v) : fallback;
}

/// Resident memory of this process in MB.
double ResidentMB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// A player who does anything at random: swims, looks, fires, opens and closes every view, is given
/// gold, gems, experience, items and upgrade levels, and switches fish and rivals off and on.
class RandomPlayer {
 public:
  explicit RandomPlayer(unsigned seed) : rng_(seed) {}

  void Act(InputSystem& input, GameManager& gm) {
    if (--wait_ > 0) return;
    wait_ = Pick(5, 90);
    switch (Pick(0, 11)) {
      case 0:
      case 1: {  // swim: a key held for a while
        static constexpr KeyCode kKeys[] = {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::Space,
                                            KeyCode::LeftControl};
        const KeyCode k = kKeys[Pick(0, 5)];
        Key(input, k, !held_[static_cast<int>(k)]);
        break;
      }
      case 2:  // look
        input.Queue(Event(InputEvent::Type::MouseDelta, Pick(-40, 40), Pick(-20, 20)));
        break;
      case 3:  // fire
        input.Queue(Event(InputEvent::Type::MouseButton, 0, 0, true));
        input.Queue(Event(InputEvent::Type::MouseButton, 0, 0, false));
        break;
      case 4:
      case 5: {  // a view opened, or the open ones closed
        UIView* views = gm.UiView.get();
        if (!views || views->views.empty()) break;
        if (!views->activeView.empty() && Pick(0, 1) == 0) {
          views->HideAllView();
          break;
        }
        auto it = views->views.begin();
        std::advance(it, Pick(0, static_cast<int>(views->views.size()) - 1));
        views->ShowView(it->first);
        break;
      }
      case 6: {  // the equipment panel
        auto* grants = FindObjectOfType<DebugAddEquipment>();
        if (!grants) break;
        grants->moneyCount = Pick(0, 100000);
        switch (Pick(0, 4)) {
          case 0: grants->AddGold(); break;
          case 1: grants->AddGems(); break;
          case 2: grants->AddExperience(); break;
          case 3:
            // Each grant is one more owned gun with its model in the scene: a few, as a player
            // would own, keep the scene's size a measure of leaks only.
            if (itemsGranted_ < 5) {
              ++itemsGranted_;
              grants->AddEquipment();
            }
            break;
          default:
            grants->oxygenLvl = Pick(0, 20);
            grants->SetOxygenLevel();
        }
        break;
      }
      case 7: {  // fish and rivals off and on again
        auto* perf = FindObjectOfType<DebugPerfomance>();
        if (!perf) break;
        if (Pick(0, 1) == 0) {
          perf->DisableFish();
        } else {
          perf->DisableFishers();
        }
        break;
      }
      case 8:
      case 9: {  // a click anywhere right of the debug buttons: shop rows, sell, close, the map
        InputEvent move = Event(InputEvent::Type::MouseMove, Pick(260, 1279), Pick(0, 719));
        input.Queue(move);
        input.Queue(Event(InputEvent::Type::MouseButton, 0, 0, true));
        input.Queue(Event(InputEvent::Type::MouseButton, 0, 0, false));
        break;
      }
      default:  // idle
        break;
    }
  }

 private:
  static InputEvent Event(InputEvent::Type type, int x, int y, bool down = false) {
    InputEvent e;
    e.type = type;
    e.x = static_cast<float>(x);
    e.y = static_cast<float>(y);
    e.down = down;
    return e;
  }
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  void Key(InputSystem& input, KeyCode k, bool down) {
    held_[static_cast<int>(k)] = down;
    InputEvent e = Event(InputEvent::Type::Key, 0, 0, down);
    e.key = k;
    input.Queue(e);
  }
  std::mt19937 rng_;
  int wait_ = 1;
  int itemsGranted_ = 0;
  bool held_[kKeyCodeCount] = {};
};

}  // namespace

TEST(Soak, TheWholeGamePlayedAtRandomHoldsItsMemoryObjectsAndProfile) {
  // Game minutes to play, the player's seed, and a cap on the wall-clock minutes (the run stops
  // there and reports how much game time it reached).
  const double gameMinutes = EnvNumber("LD_SOAK_GAME_MINUTES", 3);
  const auto seed = static_cast<unsigned>(EnvNumber("LD_SOAK_SEED", 1));
  const double wallMinutes = EnvNumber("LD_SOAK_WALL_MINUTES", 0);
  // The game time a capped run must still reach to count.
  const double leastGameMinutes = EnvNumber("LD_SOAK_LEAST_GAME_MINUTES", 0);

  TestEngine::Options options;
  options.frameSeconds = EnvNumber("LD_SOAK_FRAME_SECONDS", 1.0 / 30.0);
  TestEngine te(options);
  AppOptions::placeDebugTools = true;
  GameScene::Build(GameSceneOptions{true, false});
  AppOptions::placeDebugTools = false;
  GameManager* gm = GameManager::Instance();
  ASSERT_NE(gm, nullptr);
  InputSystem& input = te.engine().GetSystem<InputSystem>();
  RandomPlayer player(seed);
  int dives = 0;
  Subscription hunting = DiverWorldEvents::onHunting.Subscribe([&dives](bool on) { dives += on ? 1 : 0; });

  const auto wallStart = std::chrono::steady_clock::now();
  // Caches fill while each view, lake and rival is met for the first time, for about the first
  // half hour of play; the growth counted is what comes after.
  const double warmUp = std::min(1800.0, gameMinutes * 60 * 0.25);
  double memoryAtWarmUp = -1, memoryPeak = 0;
  std::size_t objectsAtWarmUp = 0, objectsPeak = 0;
  long frames = 0;
  std::vector<std::string> errors;
  double nextCheck = 60;
  while (Time::time() < gameMinutes * 60) {
    player.Act(input, *gm);
    te.Step();
    ++frames;
    ASSERT_FALSE(Application::isQuitting()) << "the game quit at " << Time::time() << " s";
    if (Time::time() < nextCheck) continue;
    nextCheck += 60;

    // The capture would grow for hours: its errors are taken out once a minute and it is emptied.
    for (const auto& e : te.log().entries())
      if (e.type == Debug::LogType::Error && errors.size() < 20) errors.push_back(e.message);
    te.log().Clear();
    const std::string stored = PlayerPrefs::GetString(PlatformSDKs::PlayerDataKey());
    const auto profile = PlayerInfoSave::FromJson(stored);
    ASSERT_TRUE(profile) << "the stored profile no longer parses at " << Time::time() << " s";
    ASSERT_EQ(profile->Gold, PlatformSDKs::Instance()->playerInfo()->Gold()) << "the store lags the live gold";
    if (!profile->PlayersData.empty()) {
      ASSERT_TRUE(EquipPassStruct::Parse(profile->PlayersData)) << "the owned items no longer parse";
    }

    const std::size_t objects = te.engine().liveObjects().size();
    if (Time::time() >= warmUp && memoryAtWarmUp < 0) {
      memoryAtWarmUp = ResidentMB();
      objectsAtWarmUp = objects;
    }
    memoryPeak = std::max(memoryPeak, ResidentMB());
    if (std::getenv("LD_SOAK_TRACE"))
      std::printf("soak trace: %.0f s, %.1f MB, %zu objects\n", Time::time(), ResidentMB(), objects);
    objectsPeak = std::max(objectsPeak, objects);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    if (wallMinutes > 0 && wall > wallMinutes * 60) break;
  }
  for (const auto& e : te.log().entries())
    if (e.type == Debug::LogType::Error && errors.size() < 20) errors.push_back(e.message);
  ASSERT_TRUE(PlayerPrefs::Flush());

  if (std::getenv("LD_SOAK_TRACE")) {
    if (FAnalytics* a = FAnalytics::Instance())
      std::printf("soak trace: %zu analytics events held back\n", a->events_stack.size());
    std::map<std::string, int> names;
    for (GameObject* g : te.engine().liveObjects()) ++names[g->name()];
    for (const auto& [name, n] : names)
      if (n >= 20) std::printf("soak trace: %4d x %s\n", n, name.c_str());
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  const double hours = Time::time() / 3600.0;
  const double memoryEnd = ResidentMB();
  const std::size_t objectsEnd = te.engine().liveObjects().size();
  std::printf("soak: seed %u, %.2f game hours in %.1f wall minutes, %ld frames, %.0f frames/s\n", seed, hours,
              wall / 60, frames, frames / wall);
  const PlayerInfo* live = PlatformSDKs::Instance()->playerInfo();
  std::printf("soak: %d dives, %d fish killed, %d deaths, gold %d\n", dives, live->FishesKilled(), live->DeathCount(),
              live->Gold());
  std::printf("soak: memory %.1f MB after warm-up, %.1f MB at the end, %.1f MB peak\n", memoryAtWarmUp, memoryEnd,
              memoryPeak);
  std::printf("soak: live objects %zu after warm-up, %zu at the end, %zu peak\n", objectsAtWarmUp, objectsEnd,
              objectsPeak);

  EXPECT_GE(Time::time(), leastGameMinutes * 60) << "the run was stopped before it played long enough";
  EXPECT_TRUE(errors.empty()) << "first error: " << (errors.empty() ? "" : errors.front());
  for (const auto& e : errors) ADD_FAILURE() << e;
  if (memoryAtWarmUp > 0) {
    // The scene keeps its size: rivals, fish, views and their effects come and go, the rest stays.
    EXPECT_LE(objectsPeak, objectsAtWarmUp * 2 + 200) << "the scene keeps growing";
  }
  // Memory is judged only on a run that goes on well past the caches' filling; a short run would
  // measure the caches.
  if (memoryAtWarmUp > 0 && Time::time() >= warmUp + 1800) {
    // A few MB an hour of play, over a floor for the allocator's own swings.
    const double allowed = 8 + 3 * hours;
    EXPECT_LE(memoryEnd - memoryAtWarmUp, allowed) << "resident memory grew";
  } else {
    std::printf("soak: too short to judge memory\n");
  }
  std::ifstream events(te.dataDir() / "analytics" / "eventlog.jsonl");
  for (std::string line; std::getline(events, line);)
    ASSERT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded()) << "an analytics line is no JSON: " << line;
}
