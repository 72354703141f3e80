/*
 * Runs a scripted game for a fixed number of frames, then checks the outcome in the live game
 * objects, the saved preferences and the analytics log. The frame loop records what can no longer
 * be read at the end: the opening gold, which views were open and the item the shop recommended.
 * It also places the one fish whose price enters the final gold sum. Saving and flushing come
 * before the preferences file is read back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "CompletedTutorial.h"
#include "PlacedFish.h"
#include "app/GameScene.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/testing/TestEngine.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/catalogue/OwnedItemsFormat.h"
#include "game/diver/DiverWorld.h"
#include "game/diver/PlayerController.h"
#include "game/diver/Shooting.h"
#include "game/screens/common/Screens.h"
#include "game/screens/shop/ShopRecommendationResolver.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/shell/views/UIView.h"

namespace {

/// The catch is worth one air item and one level of oxygen: a valuable kind.
constexpr EquipmentType kFish = EquipmentType::RedRockfish2;

}  // namespace

// The whole loop, headless, played by its input script from a new profile: dive, kill, drown,
// the oxygen splash, selling, the shop's recommended air item, an oxygen level, the next dive;
// checked where the player would see it, in the saved profile and the analytics records.
TEST(LoopScenario, DiveDrownSellBuyUpgradeAndDiveAgain) {
  TestEngine te;
  CompletedTutorial tutorialDone;
  GameScene::Build(GameSceneOptions{true, false});
  te.engine().GetSystem<InputSystem>().Play(
      InputScript::Load(std::filesystem::path(LD_SOURCE_DIR) / "tests/scenarios/loop_dive_sell_buy_upgrade.txt"));
  GameManager* gm = GameManager::Instance();
  ASSERT_NE(gm, nullptr);
  // The lake's own fish stay away: the scripted clicks follow one placed catch.
  gm->systems.spawnerStart = {};
  PlacedFish* fish = nullptr;
  // -1 means the opening gold has not been read yet, so a profile starting at 0 gold is still read
  // only once.
  int startGold = -1, price = 0, dives = 0;
  bool splashSeen = false, shopSeen = false;
  EquipmentType recommended = EquipmentType::None;
  Subscription hunting = DiverWorldEvents::onHunting.Subscribe([&](bool on) { dives += on ? 1 : 0; });
  for (int frame = 0; frame < 2500; ++frame) {
    te.Step();
    PlayerController* pc = gm->playerController.get();
    if (startGold < 0 && Screens::Profile()) startGold = Screens::Profile()->Gold();
    // The fish is placed on this one frame or not at all: if the diver is not in the water on
    // frame 165, `fish` stays null and the assertion after the loop ends the test.
    if (!fish && pc && pc->hasDived && Time::frameCount() == 165) {
      const Vector3 eye = gm->MainCamera->position();
      // With a shooting length of 10 the fish stands 0.9 * 10 + 4 = 13 units ahead of the camera.
      fish = PlaceFish(kFish, eye + pc->transform()->forward() * (0.9f * gm->Shooting->shootingLength + 4));
      price = fish->passport->goldPrice;
    }
    splashSeen |= gm->UiView->IsOpen(EquipViewTypes::SplashOxygenRanOut);
    if (!shopSeen && gm->UiView->IsOpen(EquipViewTypes::Shop)) {
      shopSeen = true;
      // Resolved on the first frame the shop is seen open, because the answer depends on the owned
      // items and oxygen value, which the purchases then change.
      recommended = ShopRecommendationResolver::Resolve(ShopOpenContext::OpenReason::DeathOxygen, Screens::Catalogue(),
                                                        Screens::PlayerItems(), Screens::DiverParam(EquipmentParams::oxygen))
                        .passport->equipmentType;
    }
  }
  PlayerPrefs::Save();
  PlayerPrefs::Flush();
  ASSERT_NE(fish, nullptr) << "the diver never got into the water";
  EXPECT_TRUE(splashSeen);
  EXPECT_TRUE(shopSeen);
  EXPECT_GE(dives, 1) << "the shop's close started the next dive";
  EXPECT_TRUE(gm->onHunting);
  EXPECT_TRUE(gm->UiView->activeView.empty()) << "back in the dive, no view open";

  PlayerInfo& profile = *Screens::Profile();
  const int aqualung = EquipmentSystem::Instance()->equipmentControllerExt->GetEquipmentByType(recommended)->goldPrice;
  const int oxygenLevel = 100;
  // Starting at 50 with a fish worth 400 and an air item at 300, the profile must end at 50 + 400
  // - 300 - 100 = 50.
  EXPECT_EQ(profile.Gold(), startGold + price - aqualung - oxygenLevel) << "earned " << price << ", spent " << aqualung << " + 100";
  const int* level = profile.ParamLevel().Find(EquipmentParams::oxygen);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(*level, 1);
  bool worn = false;
  for (const PassportPtr& p : Screens::PlayerItems()) worn |= p->equipmentType == recommended && p->eqSer.state == EquipmentState::PutOn;
  EXPECT_TRUE(worn) << ToString(recommended) << " is worn";

  const auto prefs = nlohmann::json::parse(std::ifstream(te.dataDir() / "prefs.json"));
  // The profile is stored as JSON text inside a JSON string, so it takes a second parse; its
  // PlayersData field is again a string with its own format.
  const auto saved = nlohmann::json::parse(prefs["strings"]["PLAYER_DATA_1.0.0"].get<std::string>());
  EXPECT_EQ(saved["Gold"], profile.Gold());
  // The saved rows of the owned items: the aqualung, worn.
  const auto rows = EquipPassStruct::Parse(saved["PlayersData"].get<std::string>());
  ASSERT_TRUE(rows.ok()) << rows.error();
  bool savedWorn = false;
  for (const EquipmentPassSer& row : rows->objects)
    savedWorn |= row.equipmentType == static_cast<int>(recommended) && row.eqSer.state == EquipmentState::PutOn;
  EXPECT_TRUE(savedWorn) << "the worn aqualung is saved worn";
  // dump() escapes quotes inside string values, so this matches only a real key of the profile's
  // JSON, not one within nested text.
  EXPECT_NE(saved.dump().find("\"paramKey\""), std::string::npos) << "the upgrade level is saved";

  const auto events = EventCounts(te.dataDir() / "analytics" / "eventlog.jsonl");
  // count() on this map gives 1 for a name that occurs and 0 otherwise, so either way of selling
  // is enough.
  EXPECT_GE(events.count("SELL_ALL_FISH") + events.count("SELL_ONE_FISH"), 1u);
  for (const char* name : {"BUY_PRODUCT", "UPGRADE_OXYGEN", "SPLASH_PROGRESS_SHOWN", "SPLASH_CTA_O2_CLICK"})
    EXPECT_EQ(events.count(name), 1u) << name;
}
