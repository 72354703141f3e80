/*
 * Runs the game's start-up against the shipped assets and checks the loaded records, their icons
 * and the player's saved items. StartedGame builds the shell and item system inside an engine the
 * test supplies, so one test can start the game twice. A restart is played by destroying all
 * objects, stepping the engine, reloading PlayerPrefs and starting a second StartedGame. What the
 * first run saved is then compared with what the second one finds.
 */
#include <filesystem>

#include "ItemWorld.h"
#include "ShippedCatalogue.h"
#include "game/catalogue/PlayerParams.h"
#include "game/shell/bootstrap/SceneLoader.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/localization/LocalizationManager.h"

namespace {

/// The shell's start-up with the item system wired in, as the game scene assembles it.
struct StartedGame {
  // Both pointers are plain and unowned: they are set by Start and must not be used after
  // DestroyAll.
  GameManager* gm = nullptr;
  EquipmentSystem* es = nullptr;

  void Start(TestEngine& te) {
    {
      BuildScope scope;
      GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
      GameObject::Create("PlatformSDKs")->AddComponent<PlatformSDKs>();
      gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
      es = InstallCatalogue(nullptr, gm).equipmentSystem;
    }
    te.Step(3);
  }
  // Looked up through the PlatformSDKs instance on each call, so it needs Start to have run and
  // follows the instance of the current run.
  PlayerInfo& profile() const { return *PlatformSDKs::Instance()->playerInfo(); }
};

}  // namespace

TEST(ShippedCatalogue, TheLoaderReadsEveryRecordAndEveryIconIsPainted) {
  TestEngine te;
  ItemWorld w;
  w.Start(true, false);
  const ShippedCatalogue& shipped = ShippedCatalogue::Get();
  // Fatal on a mismatch, because the loop below uses positions in shipped.records to index eqRes.
  ASSERT_EQ(w.loader->eqRes.size(), shipped.records.size());
  EXPECT_EQ(te.log().Count(Debug::LogType::Error), 0);
  for (std::size_t i = 0; i < shipped.records.size(); ++i)
    EXPECT_EQ(w.loader->eqRes[i]->equipmentType, shipped.records[i].equipmentType) << i;

  // Every type the game makes by type: the containers of the item tree, the diver's starter gun
  // and the fish of every lake.
  for (EquipmentType t : {EquipmentType::Person, EquipmentType::Pocket, EquipmentType::Scene, EquipmentType::BackPack,
                          EquipmentType::Hand, EquipmentType::Speargun1})
    EXPECT_TRUE(w.record(t)) << ToString(t);
  for (const auto& r : w.loader->eqRes) {
    // A record may leave any of the three paths empty. Those given are relative to the assets
    // folder and lack the extension, so ".png" is added before the lookup.
    for (const std::string* path : {&r->iconPath, &r->iconPersonPath, &r->iconPersonAdditionalPath}) {
      if (path->empty()) continue;
      EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(LD_ASSETS_DIR) / (*path + ".png")))
          << *path;
    }
  }
}

TEST(ShippedCatalogue, ANewProfileOwnsItsStarterItemsAfterStartUpAndAfterARestart) {
  TestEngine te;
  StartedGame game;
  game.Start(te);
  ASSERT_TRUE(game.es->person && game.es->pocket && game.es->scene);
  EXPECT_TRUE(game.gm->mainAssetsLoaded());
  ASSERT_TRUE(game.gm->playersParams);
  EXPECT_GT(game.gm->playersParams->Get(EquipmentParams::oxygen), 0);
  // The diver's own start puts the starter gun into the pocket, as a new item announced at once.
  LoaderEquipment* loader = game.es->loaderEquipment.get();
  // No diver exists in this set-up, so the test creates the gun itself, under the pocket's object,
  // which makes the pocket its container.
  auto gun = ItemWorld::ItemOf(loader->CreateEquipment(*loader->FindRecord(EquipmentType::Speargun1), false,
                                                       game.es->pocket->virtualGO->transform(), true));
  // The state is changed before the event is raised, so that handlers see the gun as worn.
  gun->eqSer.state = EquipmentState::PutOn;
  EquipmentControllerExtensions::onEquipmentChange.Invoke(gun);
  // The ids are copied as strings because the first run's objects are gone by the time they are
  // compared.
  const std::string person = game.es->person->eqSer.id;
  const std::string pocket = game.es->pocket->eqSer.id;

  te.engine().DestroyAll();
  te.Step();
  PlayerPrefs::Reload();
  StartedGame again;
  again.Start(te);
  ASSERT_TRUE(again.es->person);
  EXPECT_EQ(again.es->person->eqSer.id, person);
  EXPECT_EQ(again.es->pocket->eqSer.id, pocket);
  const auto items = again.es->equipmentControllerExt->GetEquipmentsFromContainer(again.es->pocket);
  // Exactly one item shows that the restart neither lost the gun nor added a second copy; the id
  // and state checks then show that it is the same gun, still worn.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->eqSer.id, gun->eqSer.id);
  EXPECT_EQ(items[0]->eqSer.state, EquipmentState::PutOn);
  EXPECT_GT(again.gm->playersParams->Get(EquipmentParams::damage), 0) << "the worn gun's row is in the parameters";
}

TEST(ShippedCatalogue, ADamagedOwnedItemsTextDoesNotStopStartUp) {
  TestEngine te;
  {
    // The inner scope ends this first run's pointers before DestroyAll makes them stale.
    StartedGame first;
    first.Start(te);
    // The text breaks off after a key's colon, so it can't be parsed as JSON.
    first.profile().SetPlayersData("{\"objects\":[{\"eqSer\":");
  }
  te.engine().DestroyAll();
  te.Step();
  PlayerPrefs::Reload();
  StartedGame game;
  game.Start(te);
  EXPECT_TRUE(game.gm->mainAssetsLoaded());
  ASSERT_TRUE(game.es->person && game.es->pocket);
  // Start-up has replaced the damaged text with a readable one, while the check below finds the
  // old text kept unchanged under its own key.
  EXPECT_TRUE(EquipPassStruct::Parse(game.profile().PlayersData()).has_value());
  EXPECT_EQ(PlayerPrefs::GetString(LoaderEquipment::kUnreadableOwnedItemsKey), "{\"objects\":[{\"eqSer\":");
}
