/*
 * Follows a diver's items through the saved text: how rows are written, what a later run makes of
 * them, and what is written back. Many tests plant text in the profile with a first run that skips
 * the level load, clear the engine, reload the preferences, and start a second run that reads it.
 * The loader turns rows into passports and links them into a tree by parent id, and the saver
 * writes the diver's part of that tree back. Other tests cover what feeds or drains this state,
 * namely pick-ups, broken gear, the waiting load and leaving the level. Ids tie the runs together,
 * since passports from an earlier run are different objects.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "ItemWorld.h"
#include "engine/core/Guid.h"
#include "engine/scene/Prefab.h"
#include "game/catalogue/BrokeEquipment.h"
#include "game/catalogue/EnvObjectManager.h"
#include "game/catalogue/PickUpCreator.h"
#include "game/catalogue/PickUpLoader.h"
#include "game/shell/bootstrap/SceneLoader.h"
#include "game/shell/profile/KeptAside.h"

namespace {

/// What a player would notice of his items: kind, container, stack and worn state, by id.
using Owned = std::map<std::string, std::tuple<EquipmentType, std::string, int, EquipmentState>>;

// Walks the nodes down from the person with its own list instead of recursion, so deep nesting is
// harmless. Results are keyed by id, which makes sibling order irrelevant but folds two items with
// the same id into one entry. The person and the items reached must have nodes.
Owned Snapshot(const ItemWorld& w) {
  Owned out;
  std::vector<PassportPtr> todo = {w.es->person};
  while (!todo.empty()) {
    PassportPtr item = todo.back();
    todo.pop_back();
    out[item->eqSer.id] = {item->equipmentType, item->eqSer.parentStr, item->eqSer.amount, item->eqSer.state};
    // Child nodes that carry no item are skipped, and nothing below them is visited.
    for (Transform* child : item->virtualGO->transform()->children())
      if (auto p = ItemWorld::ItemOf(child->gameObject())) todo.push_back(p);
  }
  return out;
}

// Builds a row with the game's own writer, so planted text has the real format. The id goes in
// twice, as the row's and as the item's, and the item stays inactive and owned by the diver in
// Level1.
std::string Row(EquipmentType type, const std::string& id, const std::string& parent) {
  std::string out;
  EqPassSerializable s;
  s.id = id;
  s.parentStr = parent;
  AppendOwnedItemRow(out, type, id, SceneNames::Level1, true, s);
  return out;
}

// Joins rows without checking them, which lets the damage cases slip a broken row between good
// ones.
std::string Text(std::initializer_list<std::string> rows) {
  std::string out = "{\"objects\":[";
  bool first = true;
  for (const auto& r : rows) {
    if (!first) out += ',';
    first = false;
    out += r;
  }
  return out + "]}";
}

}  // namespace

// The text is compared character by character, because saved profiles depend on the format: member
// order, the escaped quote, 0.1 in its short form and -2 without decimals are all fixed.
TEST(OwnedItems, WrittenTextKeepsTheFieldOrderAndReadsBack) {
  EqPassSerializable s;
  s.id = "a\"b";
  s.amount = 3;
  s.state = EquipmentState::PutOn;
  s.playerRating = 0.1f;
  s.pos = {1.5f, -2, 0};
  std::string text;
  // The row's id and the item's id differ here on purpose, so a writer that mixed them up would
  // fail. Level3 is written as the number 2.
  AppendOwnedItemRow(text, EquipmentType::Mask1, "row-id", SceneNames::Level3, false, s);
  EXPECT_EQ(text,
            R"({"equipmentType":33,"id":"row-id","scene":2,"isPlayerOwn":false,"eqSer":{"id":"a\"b","healthAmount":0,)"
            R"("maxHealth":0,"order":0,"num":0,"playerName":"","prefabName":"","amount":3,"parentStr":"","capacity":0,)"
            R"("state":1,"playerRating":0.1,"isActive":false,"isDead":false,"isLocked":false,"pos":{"x":1.5,"y":-2,"z":0},)"
            R"("rot":{"x":0,"y":0,"z":0}}})");
  auto back = EquipPassStruct::Parse("{\"objects\":[" + text + "]}");
  ASSERT_TRUE(back);
  ASSERT_EQ(back->objects.size(), 1u);
  // Full equality of the state shows that the short number forms lose nothing, as 0.1 reads back
  // to the same float.
  EXPECT_EQ(back->objects[0].eqSer, s);
  EXPECT_EQ(back->objects[0].scene, SceneNames::Level3);
}

// Covers the ways an item's place can change: worn gear, a stack moved into the worn backpack, a
// fish left in the pocket and a mask put into the level.
TEST(OwnedItems, BoughtWornAndMovedItemsComeBackIdenticallyAfterARestart) {
  TestEngine te;
  ItemWorld w;
  w.Start();
  auto bp = w.Buy(EquipmentType::BackPack);
  ASSERT_TRUE(w.ops->ChangeParent(bp, w.es->person, false));
  auto gun = w.Buy(EquipmentType::Speargun1);
  gun->eqSer.state = EquipmentState::PutOn;
  ASSERT_TRUE(w.ops->ChangeParent(gun, w.es->person, false));
  auto arrows = w.Buy(EquipmentType::Arrow1);
  w.Buy(EquipmentType::Arrow1);
  ASSERT_EQ(arrows->eqSer.amount, 2);
  ASSERT_TRUE(w.ops->ChangeParent(arrows, bp, false));
  auto fish = w.Buy(EquipmentType::Carp);
  auto dropped = w.Buy(EquipmentType::Mask1);
  ASSERT_TRUE(w.ops->ChangeParent(dropped, w.es->scene, false));
  // Taken after the mask went to the scene, so the mask is already outside the tree and is not
  // expected back.
  const Owned before = Snapshot(w);
  ASSERT_EQ(before.size(), 6u);  // person, pocket, backpack, gun, arrows, fish

  w.Restart(te);
  EXPECT_EQ(w.loadedEvents, 1);
  EXPECT_EQ(Snapshot(w), before);
  ASSERT_TRUE(w.es->backpack);
  // The pointer from the first run refers to an old passport, so the backpack is recognised by its
  // id.
  EXPECT_EQ(w.es->backpack->eqSer.id, bp->eqSer.id);
  EXPECT_EQ(w.ops->GetItemCount(EquipmentType::Arrow1), 2);
  // The item left in the level is not the diver's and does not come back.
  EXPECT_EQ(w.ops->GetEquipmentFromSceneById(dropped->eqSer.id), nullptr);

  // A third run still reads what the second one wrote.
  w.Restart(te);
  // The text read here was written by the second run, so a loss that happens only when loaded
  // items are saved again would show up now.
  EXPECT_EQ(Snapshot(w), before);
}

TEST(OwnedItems, DamagedSavesNeitherStopTheLoadNorLoopForever) {
  const std::string person = "11111111-1111-4111-8111-111111111111";
  const std::string pocket = "22222222-2222-4222-8222-222222222222";
  const std::string a = "33333333-3333-4333-8333-333333333333";
  struct Case {
    const char* name;
    std::string text;
    /// The text kept aside, when one is.
    std::string keptAside;
    // Counts what Snapshot finds. It is never below 2, because the load makes a person and a
    // pocket when the text offers none.
    std::size_t diverItems;
  };
  const std::string mask = Row(EquipmentType::Mask1, a, pocket);
  // Unreadable text is kept whole, while a bad row is kept alone. The row is written out anew, so
  // 1e20 becomes 1e+20 and eqSer moves ahead of equipmentType. 4294967303 is 2 to the 32nd plus 7
  // and would shrink to 7 if cut to 32 bits, and 2147483648 is one above the largest int. When an
  // id repeats, both items survive under different ids, which gives 4 entries in that case and 3
  // where the pocket carries the person's id.
  const Case cases[] = {
      {"not JSON", "{\"objects\":[{\"equipmentType\":7,", "{\"objects\":[{\"equipmentType\":7,", 2},
      {"not the saved form", "[1,2,3]", "[1,2,3]", 2},
      {"nested beyond any saved row", std::string(100000, '['), std::string(100000, '['), 2},
      // A bad row goes aside alone; the rows around it load.
      {"a member of the wrong kind",
       Text({Row(EquipmentType::Person, person, ""), Row(EquipmentType::Pocket, pocket, person),
             "{\"equipmentType\":\"seven\"}", mask}),
       "{\"equipmentType\":\"seven\"}", 3},
      {"a type beyond 32 bits that would wrap to a known one",
       Text({Row(EquipmentType::Person, person, ""), Row(EquipmentType::Pocket, pocket, person),
             "{\"equipmentType\":4294967303,\"isPlayerOwn\":true}"}),
       "{\"equipmentType\":4294967303,\"isPlayerOwn\":true}", 2},
      {"a type that is a float far beyond any integer",
       Text({Row(EquipmentType::Person, person, ""), Row(EquipmentType::Pocket, pocket, person),
             "{\"equipmentType\":1e20,\"isPlayerOwn\":true}"}),
       "{\"equipmentType\":1e+20,\"isPlayerOwn\":true}", 2},
      {"a state member out of range",
       Text({Row(EquipmentType::Person, person, ""), Row(EquipmentType::Pocket, pocket, person),
             "{\"equipmentType\":33,\"isPlayerOwn\":true,\"eqSer\":{\"amount\":2147483648}}"}),
       "{\"eqSer\":{\"amount\":2147483648},\"equipmentType\":33,\"isPlayerOwn\":true}", 2},
      {"an id repeated under itself",
       Text({Row(EquipmentType::Person, person, ""), Row(EquipmentType::Pocket, pocket, person),
             Row(EquipmentType::Mask1, a, pocket), Row(EquipmentType::Carp, a, a)}),
       "", 4},
      {"items parented on themselves",
       Text({Row(EquipmentType::Person, person, person), Row(EquipmentType::Pocket, pocket, pocket),
             Row(EquipmentType::Mask1, a, a)}),
       "", 2},
      {"the person's id repeated below it",
       Text({Row(EquipmentType::Person, person, ""), Row(EquipmentType::Pocket, person, person),
             Row(EquipmentType::Mask1, a, person)}),
       "", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine te;
    {
      ItemWorld first;
      // Skipping the level load matters: a load would make a person and a pocket and write its own
      // text over the profile before the damage is planted.
      first.Start(false, false);
      first.profile().SetPlayersData(c.text);
    }
    // The same steps as ItemWorld::Restart, written out because the second run uses a new
    // ItemWorld.
    te.engine().DestroyAll();
    te.Step();
    PlayerPrefs::Reload();
    ItemWorld w;
    w.Start();
    // One event means the load ran to its end. A parent loop that was followed endlessly would
    // never get here.
    EXPECT_EQ(w.loadedEvents, 1);
    ASSERT_TRUE(w.es->person && w.es->pocket);
    const auto kept = KeptAside(LoaderEquipment::kUnreadableOwnedItemsKey);
    // Only the newest kept entry is compared, and an empty expectation stands for a load that put
    // nothing aside.
    EXPECT_EQ(kept.empty() ? std::string() : kept.back().text, c.keptAside);
    const auto owned = Snapshot(w);
    EXPECT_EQ(owned.size(), c.diverItems);
    // The text written back is readable, and no id appears twice in it.
    const auto rows = w.SavedRows();
    std::set<std::string> ids;
    for (const auto& r : rows) ids.insert(r.eqSer.id);
    // A repeated id would shrink the set, so equal sizes prove the written ids are unique.
    EXPECT_EQ(ids.size(), rows.size());
  }
}

// The loose mask belongs to Level4 and not to the diver, so this level neither loads it nor writes
// it back. The person's unknown parent is dropped, and the absent pocket is made new.
TEST(OwnedItems, RowsOfOtherLevelsAreLeftOutAndTheSavedPersonIsARoot) {
  TestEngine te;
  {
    ItemWorld first;
    first.Start(false, false);
    std::string other;
    EqPassSerializable loose;
    loose.id = NewGuid();
    AppendOwnedItemRow(other, EquipmentType::Mask1, loose.id, SceneNames::Level4, false, loose);
    first.profile().SetPlayersData(Text({Row(EquipmentType::Person, NewGuid(), "orphan-parent"), other}));
  }
  te.engine().DestroyAll();
  te.Step();
  PlayerPrefs::Reload();
  ItemWorld w;
  w.Start();
  EXPECT_TRUE(w.es->person->eqSer.parentStr.empty()) << "a saved person always loads as a root";
  EXPECT_EQ(w.loader->eqScene.size(), 3u);  // the person, a new pocket and the scene
  // The person and the new pocket. The other level's row is gone from the text after this load.
  EXPECT_EQ(w.SavedRows().size(), 2u);
}

// An item whose record has vanished from the catalogue cannot be built, but its row must still be
// carried along unchanged. Otherwise one run with an incomplete catalogue would cost the player
// the item and whatever lies inside it.
TEST(OwnedItems, RowsWhoseRecordIsMissingTravelThroughTheSaveAndComeBackWithIt) {
  // The diver's items as saved: every row by id, in its saved form.
  auto rowsById = [](const ItemWorld& w) {
    std::map<std::string, std::string> out;
    for (const auto& r : w.SavedRows()) {
      std::string text;
      AppendOwnedItemRow(text, static_cast<EquipmentType>(r.equipmentType), r.id, r.scene, r.isPlayerOwn, r.eqSer);
      out[r.eqSer.id] = text;
    }
    return out;
  };
  struct Case {
    const char* name;
    std::vector<EquipmentType> missing;
  };
  const Case cases[] = {
      {"the backpack's record, with the arrows inside it", {EquipmentType::BackPack}},
      {"a gun's record and an unknown type", {EquipmentType::Speargun1}},
      {"the person's record", {EquipmentType::Person}},
      {"the whole catalogue", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine te;
    ItemWorld w;
    w.Start();
    auto bp = w.Buy(EquipmentType::BackPack);
    ASSERT_TRUE(w.ops->ChangeParent(bp, w.es->person, false));
    auto arrows = w.Buy(EquipmentType::Arrow1);
    ASSERT_TRUE(w.ops->ChangeParent(arrows, bp, false));
    w.Buy(EquipmentType::Speargun1);
    w.Buy(EquipmentType::Mask1);
    // The baseline is taken after one restart, so both sides of the later comparisons have been
    // through a load.
    w.Restart(te);
    const Owned before = Snapshot(w);
    const auto saved = rowsById(w);
    ASSERT_EQ(saved.size(), 6u);  // person, pocket, backpack, arrows, gun, mask

    // A run whose catalogue lacks the records: nothing new is made, nothing is lost.
    te.engine().DestroyAll();
    te.Step();
    PlayerPrefs::Reload();
    ItemWorld lacking;
    // The level load is held back because Start fills the catalogue anew. Records have to be
    // removed after that and before the rows are read.
    lacking.Start(false, false);
    auto& records = lacking.loader->eqRes;
    std::erase_if(records, [&](const PassportPtr& r) {
      // An empty list stands for the whole catalogue, so in that case the predicate removes every
      // record.
      return c.missing.empty() ||
             std::find(c.missing.begin(), c.missing.end(), r->equipmentType) != c.missing.end();
    });
    lacking.LoadLevel();
    // An explicit save pass, so the carried rows are tested against a real rewrite and not just
    // against text that nobody touched.
    lacking.saver->SaveEquipmentFromScene();
    EXPECT_EQ(rowsById(lacking), saved);

    // The records are back: so are the items, with their ids and places.
    w.Restart(te);
    // Start has installed the full catalogue again, and the rows that were only carried now become
    // items in their old places.
    EXPECT_EQ(Snapshot(w), before);
  }
}

TEST(OwnedItems, TheWaitingLoadShowsItsPopupAndClosesItOnceTheCatalogueIsIn) {
  TestEngine te;
  ItemWorld w;
  w.Start(false, false);
  std::vector<std::string> popups;
  w.es->services.loadingPopup = [&](const std::string& title, const std::string& body) {
    popups.push_back(title + "|" + body);
  };
  w.es->services.closeLoadingPopup = [&] { popups.push_back("closed"); };
  // These two flags put the load into its waiting branch. Both are set before LoadLevel, since the
  // routine looks at them as soon as it starts.
  w.es->isLoadFromRes = false;
  w.loader->isLoaded1 = false;
  w.LoadLevel();
  // The popup is there without any step, so the routine runs up to its first wait inside the call
  // that starts it.
  EXPECT_EQ(popups, std::vector<std::string>{"Please wait|Data loading in progress..."});
  EXPECT_EQ(w.loadedEvents, 0);
  te.Step(2);
  EXPECT_EQ(w.loadedEvents, 0);
  w.loader->isLoaded1 = true;
  // A single frame is enough after the flag turns: the popup closes and the load finishes within
  // the same step.
  te.Step();
  EXPECT_EQ(popups.back(), "closed");
  EXPECT_EQ(w.loadedEvents, 1);
  EXPECT_TRUE(w.es->person);
}

namespace {

/// A level's pick-ups: one box with three things and one single mask, plus an inactive group.
void BuildPickUps(ItemWorld& w) {
  // The loader finds the pick-ups through this root's name, so the name comes from the loader's
  // own constant.
  GameObject* root = GameObject::Create(PickUpLoader::kRootName);
  GameObject* group = GameObject::Create("Group", root->transform());
  auto* box = GameObject::Create("BoxOfThings", group->transform())->AddComponent<PickUpCreator>();
  box->mainPass = w.record(EquipmentType::ThingsContainer);
  // The order of this list matters, because the things in the box are numbered from it.
  box->containerPass = {w.record(EquipmentType::Arrow1), w.record(EquipmentType::Mask1), w.record(EquipmentType::Carp)};
  auto* single = GameObject::Create("LooseMask", group->transform())->AddComponent<PickUpCreator>();
  single->mainPass = w.record(EquipmentType::Box);
  single->containerPass = {w.record(EquipmentType::Mask1)};
  // Marks a thing that lies openly in the level. It still gets a container of its own, but the two
  // share one scene object.
  single->isSingleEquipment = true;
  GameObject* hidden = GameObject::Create("Hidden", root->transform());
  // Creators below an inactive node are passed over, which is why the level ends up with two
  // pick-ups and not three.
  hidden->SetActive(false);
  GameObject::Create("NeverMade", hidden->transform())->AddComponent<PickUpCreator>()->mainPass =
      w.record(EquipmentType::Mask1);
}

}  // namespace

// Pick-ups turn into items once per profile and level. The profile's list records that Level1 has
// been done, and the second run goes by that list.
TEST(PickUps, ALevelsPickUpsBecomeItemsOnTheFirstVisitOnly) {
  TestEngine te;
  ItemWorld w;
  w.Start(false, false);
  // The small catalogue has no Box record, so one is added before BuildPickUps asks for it.
  w.loader->eqRes.push_back(std::make_shared<EquipmentPassport>());
  w.loader->eqRes.back()->equipmentType = EquipmentType::Box;
  w.loader->eqRes.back()->equipmentCategory = EquipmentCategory::Containers;
  BuildPickUps(w);
  w.LoadLevel();
  ASSERT_TRUE(w.profile().PickUpList());
  EXPECT_EQ(*w.profile().PickUpList(), std::vector<SceneNames>{SceneNames::Level1});
  const auto roots = w.ops->GetEquipmentsFromContainer(w.es->scene);
  ASSERT_EQ(roots.size(), 2u);
  const PassportPtr box = roots[0];
  EXPECT_EQ(box->equipmentType, EquipmentType::ThingsContainer);
  // The record sets no capacity. The box gets 3 from the three things placed in it, and its name
  // from the scene node.
  EXPECT_EQ(box->eqSer.capacity, 3);
  EXPECT_EQ(box->eqSer.prefabName, "BoxOfThings");
  EXPECT_EQ(box->gO->name(), "BoxOfThings");
  const auto contents = w.ops->GetEquipmentsFromContainer(box);
  ASSERT_EQ(contents.size(), 3u);
  for (std::size_t i = 0; i < contents.size(); ++i) {
    // Orders start at 1, so the three things carry 1, 2 and 3. They stay inactive while the box
    // holds them.
    EXPECT_EQ(contents[i]->eqSer.order, static_cast<int>(i) + 1);
    EXPECT_FALSE(contents[i]->eqSer.isActive);
  }
  const auto single = w.ops->GetEquipmentsFromContainer(roots[1]);
  ASSERT_EQ(single.size(), 1u);
  EXPECT_TRUE(single[0]->eqSer.isActive);
  // The loose mask has no object of its own: item and container point to the same node, so
  // removing that node affects both.
  EXPECT_EQ(single[0]->gO.get(), roots[1]->gO.get());
  // Pick-up items are the level's, never the diver's.
  EXPECT_EQ(w.SavedRows().size(), 2u);

  te.engine().DestroyAll();
  te.Step();
  PlayerPrefs::Reload();
  ItemWorld again;
  again.Start(false, false);
  // The pick-ups have to stand before LoadLevel, which is the call that hides or converts them.
  BuildPickUps(again);
  again.LoadLevel();
  EXPECT_FALSE(GameObject::Find("Group")) << "the pick-ups are hidden on later visits";
  EXPECT_TRUE(again.ops->GetEquipmentsFromContainer(again.es->scene).empty());
  // A later visit does not add the level a second time.
  EXPECT_EQ(again.profile().PickUpList()->size(), 1u);
}

// Gold and the value of the carried fish are added and compared with the first gun's 100. Gold 10
// plus fish 20 is 30, so gold is raised to 105. Gold 80 plus 20 reaches exactly 100 and is left
// alone, as is 90 with its 110.
TEST(BrokenGear, TheRebuyGuaranteeTopsUpOnlyAPlayerWhoCannotAffordTheFirstGun) {
  for (auto [gold, expected] : {std::pair{10, 105}, std::pair{90, 90}, std::pair{80, 80}}) {
    SCOPED_TRACE(gold);
    TestEngine te;
    ItemWorld w;
    w.Start();
    w.Buy(EquipmentType::Carp);
    // Set after the fish is bought, so nothing the purchase does can shift the tested amount.
    w.profile().SetGold(gold);
    w.objects.brokeEquipment->GetBalance();
    EXPECT_EQ(w.profile().Gold(), expected);
    EXPECT_TRUE(te.log().Contains("playersFish 20"));
    EXPECT_TRUE(te.log().Contains("playersFish + silver " + std::to_string(gold + 20) + " haproonPrice 100"));
  }
}

TEST(BrokenGear, CatchesChangeNothingAndABrokenArrowGoesTwoFramesLaterWhileStillWorn) {
  TestEngine te;
  ItemWorld w;
  w.Start();
  std::vector<std::string> calls;
  w.es->services.simplePopup = [&](const std::string& title, const std::string&, const std::string&,
                                   std::function<void()>) { calls.push_back("popup " + title); };
  w.es->services.putOffPersonEquipment = [&](const PassportPtr&) { calls.push_back("put off"); };
  w.es->services.destroyHarpoon = [&] { calls.push_back("harpoon"); };
  auto arrow = w.Buy(EquipmentType::Arrow1);
  arrow->eqSer.state = EquipmentState::PutOn;
  const int gold = w.profile().Gold();
  const auto rows = w.SavedRows().size();
  // The one extra row comes from the fish bought in the argument. GetFish itself adds neither gold
  // nor rows.
  w.objects.brokeEquipment->GetFish(w.es->person, w.Buy(EquipmentType::Carp), 10);
  EXPECT_EQ(w.profile().Gold(), gold);
  EXPECT_EQ(w.SavedRows().size(), rows + 1);

  // The routine spreads over frames: the popup at once, the harpoon after one step, the removal of
  // the arrow after the second. Callers must not expect the arrow to be gone when the call
  // returns.
  w.objects.brokeEquipment->StartRoutine(w.objects.brokeEquipment->BrokeEquip(arrow));
  EXPECT_EQ(calls, std::vector<std::string>{"popup "});  // no texts loaded in this scene
  EXPECT_TRUE(arrow->virtualGO);
  te.Step();
  EXPECT_EQ(calls.back(), "harpoon");
  EXPECT_TRUE(arrow->virtualGO);
  te.Step();
  EXPECT_FALSE(arrow->virtualGO);
  // The arrow is marked as worn, yet nothing asks for it to be taken off before it is destroyed.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "put off"), 0);
}

namespace {

constexpr const char* kCrateTemplate = "Tests/Crate";
// A spot away from the origin, so an object standing where its template put it can be told from
// one moved to zero.
const Vector3 kCrateSpot{4, 5, 6};

void RegisterCrate() {
  Resources::RegisterPrefab(kCrateTemplate, [](GameObject& root) { root.transform()->SetPosition(kCrateSpot); });
}

// Like Row, but active and with a place. Being active is what asks the load for a visible object
// beside the item's node.
std::string ActiveRow(EquipmentType type, const std::string& id, const std::string& parent, Vector3 pos, Vector3 rot) {
  std::string out;
  EqPassSerializable s;
  s.id = id;
  s.parentStr = parent;
  s.isActive = true;
  s.pos = pos;
  s.rot = rot;
  AppendOwnedItemRow(out, type, id, SceneNames::Level1, true, s);
  return out;
}

}  // namespace

// A saved spot of zero counts as no spot, and the template's position then stays. An item whose
// container is not in the text is still read, but gets neither a node nor an object.
TEST(OwnedItems, LoadedItemsGetTheirObjectsOffTheMapAndOrphansGetNothing) {
  const std::string person = "11111111-1111-4111-8111-111111111111";
  const std::string pocket = "22222222-2222-4222-8222-222222222222";
  const std::string mask = "33333333-3333-4333-8333-333333333333";
  const std::string orphan = "44444444-4444-4444-8444-444444444444";
  struct Case {
    const char* name;
    SceneNames level;
    Vector3 pos, rot;
    bool object;
    Vector3 expectedSpot;
  };
  const Case cases[] = {
      {"no saved spot keeps the template's", SceneNames::Level1, {}, {}, true, kCrateSpot},
      {"a saved spot comes back with its turn", SceneNames::Level1, {1, 2, 3}, {0, 90, 0}, true, {1, 2, 3}},
      {"the lakes map makes no objects", SceneNames::Map, {1, 2, 3}, {0, 90, 0}, false, {}},
  };
  // Registered once, ahead of the engines the cases create, so registrations outlive a single
  // engine.
  RegisterCrate();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine te;
    {
      ItemWorld first;
      first.Start(false, false);
      first.profile().SetPlayersData(Text({Row(EquipmentType::Person, person, ""), Row(EquipmentType::Pocket, pocket, person),
                                           ActiveRow(EquipmentType::Mask1, mask, pocket, c.pos, c.rot),
                                           ActiveRow(EquipmentType::Mask1, orphan, "no-such-container", {}, {})}));
    }
    te.engine().DestroyAll();
    te.Step();
    PlayerPrefs::Reload();
    ItemWorld w;
    w.Start(false, false);
    // Has to follow Start, which replaces the records, and come before LoadLevel, which makes the
    // objects.
    w.record(EquipmentType::Mask1)->prefabPath = kCrateTemplate;
    w.objects.sceneLoader->currScene = c.level;
    w.LoadLevel();

    PassportPtr loaded, lost;
    for (const auto& item : w.loader->eqScene) {
      if (item->eqSer.id == mask) loaded = item;
      if (item->eqSer.id == orphan) lost = item;
    }
    ASSERT_TRUE(loaded && lost) << "both rows are read";
    EXPECT_TRUE(loaded->virtualGO);
    EXPECT_FALSE(lost->virtualGO) << "no walk reaches an item whose container is not saved";
    EXPECT_FALSE(lost->gO);
    ASSERT_EQ(static_cast<bool>(loaded->gO), c.object);
    // On the map the item still has its node in the tree. Only the visible object is left out, so
    // there is no place to compare.
    if (!c.object) continue;
    EXPECT_EQ(loaded->gO->transform()->position(), c.expectedSpot);
    EXPECT_EQ(loaded->gO->transform()->rotation(), Quaternion::Euler(c.rot));
  }
}

// The migration fills in health from the person's record, here 100, for profiles saved without it.
// On a profile already marked, a stored 0 is a real value and must stay, or each start would heal
// the diver.
TEST(OwnedItems, TheHealthMigrationRunsOncePerProfile) {
  const std::string person = "11111111-1111-4111-8111-111111111111";
  for (bool alreadyMigrated : {false, true}) {
    SCOPED_TRACE(alreadyMigrated);
    TestEngine te;
    {
      ItemWorld first;
      first.Start(false, false);
      first.profile().SetRenewPassStruct(alreadyMigrated);
      first.profile().SetPlayersData(Text({Row(EquipmentType::Person, person, "")}));  // health 0 saved
    }
    te.engine().DestroyAll();
    te.Step();
    PlayerPrefs::Reload();
    ItemWorld w;
    w.Start();
    EXPECT_TRUE(w.profile().RenewPassStruct());
    EXPECT_EQ(w.es->person->eqSer.id, person);
    EXPECT_EQ(w.es->person->eqSer.healthAmount, alreadyMigrated ? 0 : 100);
    EXPECT_EQ(w.es->person->eqSer.maxHealth, alreadyMigrated ? 0 : 100);
  }
}

// The pass copies an object's place back only for items lying loose in the level, since an object
// in a container may stand anywhere. The hand is left out of the text although it hangs under the
// person.
TEST(OwnedItems, TheSavePassRoundsTheSpotOfLooseItemsAndNeverWritesAHand) {
  TestEngine te;
  ItemWorld w;
  RegisterCrate();
  w.Start(false, false);
  w.record(EquipmentType::Mask1)->prefabPath = kCrateTemplate;
  w.LoadLevel();
  auto loose = ItemWorld::ItemOf(w.loader->CreateEquipment(*w.record(EquipmentType::Mask1), true,
                                                           w.es->scene->virtualGO->transform(), true));
  auto pocketed = ItemWorld::ItemOf(w.loader->CreateEquipment(*w.record(EquipmentType::Mask1), true,
                                                              w.es->pocket->virtualGO->transform(), true));
  auto hand = ItemWorld::ItemOf(w.loader->CreateEquipment(*w.record(EquipmentType::Hand), false,
                                                          w.es->person->virtualGO->transform(), true));
  ASSERT_TRUE(loose->gO && pocketed->gO && hand);
  // Halves in the third decimal, exact in binary, so the rounding rule itself is what is seen.
  loose->gO->transform()->SetPosition({1.0625f, -0.5625f, 2.4375f});
  loose->gO->transform()->SetEulerAngles({0, 90, 0});
  // The saved spot and the object's position differ, so copying one over the other would be seen.
  pocketed->eqSer.pos = {7, 7, 7};
  pocketed->gO->transform()->SetPosition({1, 1, 1});

  w.saver->SaveEquipmentFromScene();

  // Halves go to the even digit: 1062.5 thousandths become 1062, -562.5 become -562 and 2437.5
  // become 2438. Rounding halves away from zero would give 1.063 and -0.563.
  EXPECT_FLOAT_EQ(loose->eqSer.pos.x, 1.062f);
  EXPECT_FLOAT_EQ(loose->eqSer.pos.y, -0.562f);
  EXPECT_FLOAT_EQ(loose->eqSer.pos.z, 2.438f);
  EXPECT_FLOAT_EQ(loose->eqSer.rot.y, 90.0f);
  EXPECT_EQ(pocketed->eqSer.pos, Vector3(7, 7, 7)) << "an item in a container keeps its saved spot";
  bool pocketedWritten = false;
  for (const auto& row : w.SavedRows()) {
    EXPECT_NE(row.equipmentType, static_cast<int>(EquipmentType::Hand));
    EXPECT_NE(row.id, loose->eqSer.id) << "the level's items are never written";
    pocketedWritten = pocketedWritten || row.id == pocketed->eqSer.id;
  }
  EXPECT_TRUE(pocketedWritten);
}

// Fixes the order of an unload: objects of items directly in the pocket go first, then the save
// pass runs, then the containers fall with what is left inside them.
TEST(OwnedItems, LeavingTheLevelTakesTheObjectsOfTheDiversDirectItemsFirst) {
  TestEngine te;
  ItemWorld w;
  RegisterCrate();
  w.Start(false, false);
  w.record(EquipmentType::Mask1)->prefabPath = kCrateTemplate;
  w.LoadLevel();
  // A spare backpack carried in the pocket holds the deeper item.
  GameObject* spareNode = w.loader->CreateEquipment(*w.record(EquipmentType::BackPack), false,
                                                    w.es->pocket->virtualGO->transform(), true);
  auto direct = ItemWorld::ItemOf(w.loader->CreateEquipment(*w.record(EquipmentType::Mask1), true,
                                                            w.es->pocket->virtualGO->transform(), true));
  auto deeper = ItemWorld::ItemOf(w.loader->CreateEquipment(*w.record(EquipmentType::Mask1), true,
                                                            spareNode->transform(), true));
  ASSERT_TRUE(direct->gO && deeper->gO);
  // What the save pass of the unload sees: the direct item's object is already gone, the deeper
  // one still stands until the containers go.
  std::vector<std::pair<bool, bool>> seen;
  // Listens to the save event because that moment in the middle of the unload cannot be observed
  // from outside. The references turn false as soon as their objects are destroyed.
  Subscription sub = SaverEquipment::saveStructure.Subscribe(
      [&] { seen.emplace_back(static_cast<bool>(direct->gO), static_cast<bool>(deeper->gO)); });
  w.es->UnloadLevel();
  // Exactly one entry also proves that the unload saves once.
  EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{false, true}}));
  EXPECT_FALSE(deeper->gO);
  EXPECT_TRUE(w.loader->eqScene.empty());
  EXPECT_FALSE(w.es->PickUpContainer);
}

// The length rules out a walk that calls itself per level, which could exhaust the stack, and one
// that searches the whole range for each parent, which would need billions of comparisons.
TEST(OwnedItems, AChainAHundredThousandDeepIsWalkedWholeInItsOrder) {
  TestEngine te;
  ItemWorld w;
  w.Start(false, false);
  auto person = std::make_shared<EquipmentPassport>(*w.record(EquipmentType::Person));
  person->eqSer.id = "person";
  std::vector<PassportPtr> range;
  std::string parent = person->eqSer.id;
  for (int i = 0; i < 100000; ++i) {
    auto item = std::make_shared<EquipmentPassport>(*w.record(EquipmentType::ThingsContainer));
    item->eqSer.id = "item-" + std::to_string(i);
    item->eqSer.parentStr = parent;
    parent = item->eqSer.id;
    range.push_back(item);
  }
  // Stored children first, parents last: the walk must not depend on the rows' order.
  std::reverse(range.begin(), range.end());
  const auto walked = w.loader->LoadObjects(person, false, range, false);
  ASSERT_EQ(walked.size(), range.size());
  // The range was reversed, so position 0 of the walk must equal the last stored entry, item-0,
  // and so on down the chain. The person is not part of the result.
  for (std::size_t i = 0; i < walked.size(); ++i) ASSERT_EQ(walked[i], range[range.size() - 1 - i]) << i;
}

// The same depth concern, carried through the whole path: parsing, building nodes, and writing
// back. Masks are nested in masks, so the load follows parent ids and not the kind of the
// container.
TEST(OwnedItems, ASavedChainTensOfThousandsDeepLoadsWholeAndSavesBack) {
  TestEngine te;
  constexpr int kDepth = 20000;
  const std::string person = NewGuid();
  std::vector<std::string> ids;
  {
    ItemWorld first;
    first.Start(false, false);
    std::string text = "{\"objects\":[" + Row(EquipmentType::Person, person, "") + "," +
                       Row(EquipmentType::Pocket, NewGuid(), person);
    std::string parent = person;
    for (int i = 0; i < kDepth; ++i) {
      ids.push_back(NewGuid());
      text += "," + Row(EquipmentType::Mask1, ids.back(), parent);
      parent = ids.back();
    }
    first.profile().SetPlayersData(text + "]}");
  }
  te.engine().DestroyAll();
  te.Step();
  PlayerPrefs::Reload();
  ItemWorld w;
  w.Start();
  ASSERT_EQ(w.loadedEvents, 1);
  // Followed from the diver down, the chain is whole and in its order.
  Transform* link = w.es->person->virtualGO->transform();
  for (const std::string& id : ids) {
    Transform* next = nullptr;
    // The child is looked up by id because the person also holds the pocket, so the first child
    // need not be the chain's next link.
    for (Transform* child : link->children())
      if (auto item = ItemWorld::ItemOf(child->gameObject()); item && item->eqSer.id == id) next = child;
    ASSERT_NE(next, nullptr) << id;
    link = next;
  }
  EXPECT_EQ(link->childCount(), 0);
  // The chain plus the person and the pocket.
  EXPECT_EQ(w.SavedRows().size(), ids.size() + 2);
}

// The saver's text is compared with one made from scratch after each small change, so any earlier
// text reused for a changed row shows up as a difference.
TEST(OwnedItems, EveryChangeOfAnItemShowsInTheNextWriteHoweverSmall) {
  // The rows as they would be written afresh from the items' present state.
  auto fresh = [](const ItemWorld& w) {
    // Uses the saver's own row list and order, skips rows that are not the diver's, and takes the
    // state from the live item instead of from anything remembered.
    std::string out = "{\"objects\":[";
    bool first = true;
    for (const auto& row : w.saver->structure) {
      if (!row.isPlayerOwn) continue;
      if (!first) out += ',';
      first = false;
      AppendOwnedItemRow(out, row.equipmentType, row.id, row.scene, row.isPlayerOwn, row.item->eqSer);
    }
    return out + "]}";
  };
  struct Case {
    const char* name;
    void (*change)(EqPassSerializable&);
  };
  // The changes are picked to slip past a careless comparison. A shift of 0.000001 is below the
  // vectors' equality, -0.0 equals 0.0 although its sign bit differs, and nextafter moves the
  // rating by the smallest step a float allows.
  const Case cases[] = {
      {"a move below the vectors' equality", [](EqPassSerializable& s) { s.pos.x += 1e-6f; }},
      {"a zero that turns negative", [](EqPassSerializable& s) { s.rot.y = -0.0f; }},
      {"a rating nudged by one bit", [](EqPassSerializable& s) { s.playerRating = std::nextafter(s.playerRating, 1.0f); }},
      {"a name with a quote", [](EqPassSerializable& s) { s.playerName = "Pike \"the big\""; }},
      {"a count", [](EqPassSerializable& s) { s.amount += 1; }},
      {"a flag", [](EqPassSerializable& s) { s.isLocked = !s.isLocked; }},
  };
  TestEngine te;
  ItemWorld w;
  w.Start();
  std::vector<PassportPtr> items = {w.Buy(EquipmentType::Mask1), w.Buy(EquipmentType::Speargun1),
                                    w.Buy(EquipmentType::Arrow1)};
  items[0]->eqSer.pos = {0.5f, 0, 0};
  // Saves once first, so the saver already holds earlier text for these rows that could go stale.
  w.saver->SaveStruct();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const PassportPtr& item : items) {
      // Changes pile up across cases and items are altered one at a time, so the saver must notice
      // a single changed row among unchanged neighbours.
      c.change(item->eqSer);
      EXPECT_EQ(w.saver->BuildText(), fresh(w));
    }
  }
  // A sold item leaves the text, and the rest are written as before.
  w.ops->DestroyItem(items[1]);
  EXPECT_EQ(w.saver->BuildText(), fresh(w));
  // The removal has already written the profile by itself, with no separate save call.
  EXPECT_EQ(w.profile().PlayersData(), fresh(w));
}
