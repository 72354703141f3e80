/*
 * Checks how the diver's parameters are worked out from the upgrade table, the speargun table and
 * the worn items. Both tests build an ItemWorld, change its profile and items, then trigger a
 * recompute and read the results through Get. One feeds small inline tables past the normal
 * loading, the other goes through OnInit and real files. A counter subscribed to UpdateParams
 * shows how many recomputes were announced.
 */
#include <filesystem>

#include "ItemWorld.h"
#include "engine/platform/Resources.h"
#include "ShippedCatalogue.h"
#include "game/catalogue/PlayerParams.h"

namespace {

// Oxygen: level 0 gives 40, level 2 gives 100; damage has one row; speed has none.
constexpr const char* kParams =
    R"({"paramDictionary":{"oxygen":[{"startVal":40},{"startVal":70},{"startVal":100}],"damage":[{"startVal":10}]}})";
// Row 0 leaves shootingLenght out and row 1 sets it to 12, so the cases can tell a missing key
// from a present one.
constexpr const char* kGuns =
    R"({"paramDictionary":{"Speargun1":[{"damage":20},{"damage":30,"shootingLenght":12}]}})";

// The case table fills this by position, so a new or moved field shifts the meaning of every
// non-empty setup.
struct Diver {
  int oxygenLevel = 0;
  int damageLevel = 0;
  int gunLevel = -1;  // -1: no speargun worn
  bool suit = false;  // oxygen +50 %
  bool mask = false;  // oxygen +20 %
};

// Sets up tables, levels and items but does not recompute: the caller must call ReloadParams
// before reading values. The returned pointer comes from w.objects, so use it only while w lives.
PlayerParams* Prepare(ItemWorld& w, const Diver& s) {
  auto* params = w.objects.playerParams;
  ParamsData table;
  SpeargunsData guns;
  EXPECT_TRUE(LoadParamsFromJson(std::string_view(kParams), "paramsData", table));
  EXPECT_TRUE(LoadParamsFromJson(std::string_view(kGuns), "SpeargunsData", guns));
  params->paramDict = table;
  params->speargunDict = guns;
  // OnInit is skipped on this path, so the flag is set by hand.
  params->isInit = true;
  auto levels = w.profile().ParamLevel();
  levels[EquipmentParams::oxygen] = s.oxygenLevel;
  levels[EquipmentParams::damage] = s.damageLevel;
  w.profile().SetParamLevel(levels);
  auto wear = [&](EquipmentType type) {
    auto item = w.Buy(type);
    item->eqSer.state = EquipmentState::PutOn;
    EXPECT_TRUE(w.ops->ChangeParent(item, w.es->person, false));
  };
  // Level 0 is a real gun row, so only a negative value means no gun.
  if (s.gunLevel >= 0) {
    auto gunLevels = w.profile().SpeargunLevel();
    gunLevels[EquipmentType::Speargun1] = s.gunLevel;
    w.profile().SetSpeargunLevel(gunLevels);
    wear(EquipmentType::Speargun1);
  }
  if (s.suit) wear(EquipmentType::WetSuit1);
  // With mask set the diver ends up with two Mask1 pieces, one worn and one not, and the 1.2 must
  // count once.
  if (s.mask) wear(EquipmentType::Mask1);
  // A piece in the pocket that is not worn changes nothing.
  w.Buy(EquipmentType::Mask1);
  return params;
}

}  // namespace

TEST(DiverParams, FollowTheTablesAndTheWornItems) {
  struct Case {
    const char* name;
    Diver setup;
    float oxygen;
    float damage;
    float shootingLenght;
  };
  // Suit and mask at oxygen level 2 give 100 * 1.5 = 150, then 150 * 1.2 = 180. Gun level 1 turns
  // damage 10 into 30, not 40. Oxygen level 7 is past the three rows, so the suit multiplies 0.
  const Case cases[] = {
      {"no upgrades, nothing worn: level 0 of each table", {}, 40, 10, 0},
      {"suit and mask multiply one after the other", {2, 0, -1, true, true}, 100 * 1.5f * 1.2f, 10, 0},
      {"the worn gun's row replaces the upgrade value", {0, 0, 1, false, false}, 40, 30, 12},
      {"a gun at level 0 lacks the length, which stays the table's", {0, 0, 0, false, false}, 40, 20, 0},
      {"an upgrade level past the rows gives 0", {7, 3, -1, true, false}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh engine and world per case keep levels and items from leaking into the next one.
    TestEngine te;
    ItemWorld w;
    w.Start();
    PlayerParams* params = Prepare(w, c.setup);
    int raised = 0;
    // Subscribed after Prepare, so events raised during setup are not counted.
    Subscription sub = PlayerParams::UpdateParams.Subscribe([&] { ++raised; });
    params->ReloadParams();
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(params->Get(EquipmentParams::oxygen), c.oxygen);
    EXPECT_FLOAT_EQ(params->Get(EquipmentParams::damage), c.damage);
    EXPECT_FLOAT_EQ(params->Get(EquipmentParams::shootingLenght), c.shootingLenght);
    // Speed has no rows, yet its key must still be present in the list checked next.
    EXPECT_FLOAT_EQ(params->Get(EquipmentParams::speed), 0);
    // Exactly the nine diver parameters, in their fixed order; the suit's minLevel is ignored.
    std::vector<EquipmentParams> keys;
    for (const auto& [key, value] : params->playersParam) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<EquipmentParams>{EquipmentParams::oxygen, EquipmentParams::speed,
                                                  EquipmentParams::health, EquipmentParams::income,
                                                  EquipmentParams::damage, EquipmentParams::shootingLenght,
                                                  EquipmentParams::shootingRadius, EquipmentParams::reloadingTime,
                                                  EquipmentParams::stealth}));
  }
}

// The counter runs through the whole test, so each expected value builds on the steps before it:
// 0, 1, 2, then 4.
TEST(DiverParams, NothingBeforeTheTablesAndAMissingTableIsNamedOnEveryLoad) {
  TestEngine te;
  ItemWorld w;
  w.Start();
  auto* params = w.objects.playerParams;
  int raised = 0;
  Subscription sub = PlayerParams::UpdateParams.Subscribe([&] { ++raised; });
  params->ReloadParams();
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(params->playersParam.Count(), 0);

  // The shipped tables load; the gun the shop never had gives a warning, not a stale recompute.
  params->OnInit();
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(params->paramDict && params->speargunDict);
  const ShippedCatalogue& shipped = ShippedCatalogue::Get();
  EXPECT_FLOAT_EQ(params->Get(EquipmentParams::oxygen),
                  shipped.params.GetParam(EquipmentParams::oxygen, ParamType::startVal, 0));
  EXPECT_FLOAT_EQ(params->GetParam(EquipmentParams::oxygen, ParamType::goldPrice, -1), 0);

  auto gun = w.Buy(EquipmentType::Speargun2);
  // Only the state is set here, without the ChangeParent call Prepare makes; the warning below
  // still expects this gun to be looked up.
  gun->eqSer.state = EquipmentState::PutOn;
  auto levels = w.profile().SpeargunLevel();
  levels[EquipmentType::Speargun2] = 99;
  w.profile().SetSpeargunLevel(levels);
  params->ReloadParams();
  EXPECT_EQ(raised, 2);
  EXPECT_TRUE(te.log().Contains("SpeargunsData has no row for Speargun2 at level 99", Debug::LogType::Warning));

  // Without the gun table the error names its path at each load, and the recompute still runs.
  const auto root = Resources::Root();
  const auto partial = te.dataDir() / "partial-assets";
  std::filesystem::create_directories(partial);
  // copy_file without options fails if the target exists, so the folder must not already hold this
  // file.
  std::filesystem::copy_file(root / "paramsData.json", partial / "paramsData.json");
  Resources::SetRoot(partial);
  // Drops the table loaded earlier, so the final check shows that a failed load leaves it empty.
  params->speargunDict.reset();
  params->OnInit();
  params->OnInit();
  // The root is set through a static call, so it is put back before anything else reads resources.
  Resources::SetRoot(root);
  int lines = 0;
  for (const auto& e : te.log().entries())
    lines += e.message == "Файл SpeargunsData.json не найден в папке Resources.";
  EXPECT_EQ(lines, 2);
  EXPECT_FALSE(params->speargunDict);
  // Two earlier recomputes plus one for each of the two OnInit calls.
  EXPECT_EQ(raised, 4);
}
