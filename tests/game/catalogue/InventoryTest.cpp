/*
 * Checks item lookup, purchase stacking, moves between containers, removal and the registry of
 * scene objects against a small catalogue with known numbers. The tests that need a running game
 * build a TestEngine first, then an ItemWorld, and call Start, which loads the level and leaves a
 * person, a pocket and a scene node. Actions then go through the loader or the item operations,
 * and results are read back three ways: from the shared passports, from the parents of their
 * nodes, and from the rows parsed out of the profile text. Comparing the three catches a change
 * that reached memory but not the save, or the reverse.
 */
#include <algorithm>
#include <set>

#include "ItemWorld.h"
#include "game/catalogue/EnvObjectManager.h"
#include "game/catalogue/EquipmentData.h"

namespace {

// Reduces a listing to its kinds, keeping order and repeats, so a test can compare a whole listing
// in one expectation. Entries must not be null, since each is dereferenced.
std::vector<EquipmentType> Types(const std::vector<PassportPtr>& items) {
  std::vector<EquipmentType> out;
  for (const auto& i : items) out.push_back(i->equipmentType);
  return out;
}

}  // namespace

// The category table is an ordered list, and its repeats are part of the data. Code that sorts it
// or removes doubles would shift positions such as fish 40 and 41.
TEST(EquipmentData, CategoriesKeepTheirOrderAndTheirDoubles) {
  const auto& table = EquipmentData::Categories();
  ASSERT_EQ(table.size(), 19u);
  EXPECT_EQ(table.front().first, EquipmentCategory::None);
  EXPECT_EQ(table.back().first, EquipmentCategory::Pearls);
  const auto& fish = EquipmentData::TypesOf(EquipmentCategory::Fishes);
  ASSERT_EQ(fish.size(), 70u);
  EXPECT_EQ(fish[40], EquipmentType::Carp2);
  EXPECT_EQ(fish[41], EquipmentType::Carp2);
  // A set drops repeats, so 70 entries giving 69 distinct kinds proves that Carp2 is the only
  // double.
  EXPECT_EQ(std::set<EquipmentType>(fish.begin(), fish.end()).size(), 69u);
  const auto& suits = EquipmentData::TypesOf(EquipmentCategory::WetSuits);
  EXPECT_EQ(suits[6], EquipmentType::NakedBody);
  EXPECT_EQ(suits.back(), EquipmentType::WetSuit9);
  // WetSuit10 exists as a type but belongs to no category, so a lookup through the table never
  // reaches it.
  for (const auto& [category, types] : table)
    EXPECT_EQ(std::count(types.begin(), types.end(), EquipmentType::WetSuit10), 0) << ToString(category);
  // One type may sit in two categories, so a category cannot be derived from the type alone.
  EXPECT_TRUE(EquipmentData::Contains(EquipmentCategory::InApps, EquipmentType::Speargun2));
  EXPECT_TRUE(EquipmentData::Contains(EquipmentCategory::Spearguns, EquipmentType::Speargun2));
  EXPECT_EQ(EquipmentData::fishesLocation().size(), 16u);
}

TEST(Catalogue, LookupsByTypeTakeTheFirstRecordOfTheType) {
  TestEngine te;
  ItemWorld w;
  w.Start();
  const PassportPtr first = w.record(EquipmentType::Mask1);
  // The clone differs only in price and goes to the end of the list. A lookup that took the last
  // match would return 999 and be noticed.
  auto later = std::make_shared<EquipmentPassport>(first->Clone());
  later->goldPrice = 999;
  w.loader->eqRes.push_back(later);
  EXPECT_EQ(w.ops->GetEquipmentByType(EquipmentType::Mask1), first);
  EXPECT_EQ(w.ops->GetEquipmentFromResByType(EquipmentType::Mask1), first);
  auto made = ItemWorld::ItemOf(w.loader->CreateEquipmentByType(EquipmentType::Mask1, false, nullptr, true));
  ASSERT_TRUE(made);
  EXPECT_EQ(made->goldPrice, first->goldPrice);
  // Tuna has no record in the small catalogue. Both creation and lookup answer with null, so
  // callers must test the result.
  EXPECT_EQ(w.loader->CreateEquipmentByType(EquipmentType::Tuna, false, nullptr, true), nullptr);
  EXPECT_EQ(w.ops->GetEquipmentByType(EquipmentType::Tuna), nullptr);
}

// With no saved items the load itself makes the person, the pocket and the scene, which gives
// three entries in the scene list. The scene node is not the diver's, so only two rows are
// written.
TEST(ItemTree, NewProfileGetsPersonPocketAndSceneAndWritesOnlyTheDiversRows) {
  TestEngine te;
  ItemWorld w;
  w.Start();
  ASSERT_TRUE(w.es->person && w.es->pocket && w.es->scene);
  EXPECT_EQ(w.es->backpack, nullptr);
  EXPECT_EQ(w.loadedEvents, 1);
  EXPECT_EQ(w.loader->eqScene.size(), 3u);

  // The person hangs under "NetPersonContainer", the pocket under the person, the scene node is
  // "SceneContainer"; nodes are named after the type and the id's first five characters.
  GameObject* personNode = w.es->person->virtualGO.get();
  ASSERT_NE(personNode, nullptr);
  EXPECT_EQ(personNode->transform()->parent()->gameObject()->name(), "NetPersonContainer");
  EXPECT_EQ(personNode->name(), "Person_" + w.es->person->eqSer.id.substr(0, 5));
  EXPECT_EQ(w.es->pocket->virtualGO->transform()->parent(), personNode->transform());
  EXPECT_EQ(w.es->scene->virtualGO->name(), "SceneContainer");
  EXPECT_EQ(w.es->pocket->eqSer.parentStr, w.es->person->eqSer.id);
  EXPECT_TRUE(w.es->person->eqSer.parentStr.empty());

  const auto rows = w.SavedRows();
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& row : rows) {
    EXPECT_TRUE(row.isPlayerOwn);
    EXPECT_EQ(row.scene, SceneNames::Level1);
    EXPECT_EQ(row.id, row.eqSer.id);
  }
  EXPECT_EQ(rows[0].equipmentType, static_cast<int>(EquipmentType::Person));
  // The load also marks the profile as migrated, so the one-time health migration is not due on
  // the next start.
  EXPECT_TRUE(w.profile().RenewPassStruct());
}

// Stacking depends on the record: Arrow1 has canCombine switched off and stacks, while Speargun1
// leaves it alone and becomes a separate item with each purchase.
TEST(Inventory, PurchasesStackUpToTwentyOnlyWhenTheRecordDoesNotCombine) {
  struct Case {
    const char* name;
    EquipmentType type;
    std::vector<int> stacksInPocket;  // existing arrows, by amount
    bool withBackpack;
    int fillPocketWith;  // extra gear making the pocket fuller
    int expectedGrownStack;  // index into stacksInPocket, -1: none grew
    bool expectNewItem;
    bool expectTip;
  };
  // With stacks of 20 and 5 the first is full, so the purchase lands on index 1. Three stacks of
  // 20 fill the pocket's three places, and without a backpack the purchase yields null and tip 7.
  const Case cases[] = {
      {"joins the first stack with room", EquipmentType::Arrow1, {20, 5}, false, 0, 1, false, false},
      {"a stored zero counts below the limit", EquipmentType::Arrow1, {0}, false, 0, 0, false, false},
      {"every stack full makes a new item", EquipmentType::Arrow1, {20}, false, 0, -1, true, false},
      {"combining records never stack", EquipmentType::Speargun1, {}, false, 0, -1, true, false},
      {"no room anywhere gives tip 7", EquipmentType::Arrow1, {20, 20, 20}, false, 0, -1, false, true},
      {"a full pocket spills into the backpack", EquipmentType::Speargun1, {}, true, 3, -1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine te;
    ItemWorld w;
    w.Start();
    if (c.withBackpack) {
      auto bp = w.Buy(EquipmentType::BackPack);
      // A bought backpack first lies in the pocket. Moving it to the person is what makes it the
      // worn one, and it also frees its place in the pocket.
      ASSERT_TRUE(w.ops->ChangeParent(bp, w.es->person, false));
      ASSERT_EQ(w.es->backpack, bp);
    }
    std::vector<PassportPtr> stacks;
    for (int amount : c.stacksInPocket) {
      auto s = w.Buy(EquipmentType::Arrow1);
      ASSERT_TRUE(s);
      // The amount has to be set before the next purchase. An arrow stack left at 1 would absorb
      // the next arrow, and the loop would get the same item twice.
      s->eqSer.amount = amount;
      stacks.push_back(s);
    }
    for (int i = 0; i < c.fillPocketWith; ++i) w.Buy(EquipmentType::Mask1);
    const auto before = w.ops->GetAllPlayerEquipments().size();
    // A copy of the record's state from before the purchase, needed because Buy works from the
    // record itself, and a stray write there would alter later items of the kind.
    const auto recordBefore = w.record(c.type)->eqSer;

    const PassportPtr result = w.Buy(c.type);

    EXPECT_EQ(w.record(c.type)->eqSer, recordBefore) << "the catalogue record stays untouched";
    if (c.expectedGrownStack >= 0) {
      // A purchase that stacks returns the very item that grew, so the caller gets a live passport
      // and the number of owned items stays the same.
      EXPECT_EQ(result, stacks[static_cast<std::size_t>(c.expectedGrownStack)]);
      EXPECT_EQ(w.ops->GetAllPlayerEquipments().size(), before);
    }
    if (c.expectNewItem) {
      ASSERT_TRUE(result);
      EXPECT_EQ(result->eqSer.amount, 1);
      EXPECT_FALSE(result->eqSer.isActive);
      // Only the backpack case adds filler, so filler means the pocket's three places are taken
      // and the new item must be in the backpack.
      const auto& home = c.fillPocketWith > 0 ? w.es->backpack : w.es->pocket;
      EXPECT_EQ(result->eqSer.parentStr, home->eqSer.id);
      EXPECT_EQ(result->virtualGO->transform()->parent(), home->virtualGO->transform());
      // Saved at once as the diver's.
      const auto rows = w.SavedRows();
      EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const EquipmentPassSer& r) { return r.id == result->eqSer.id; }));
    }
    EXPECT_EQ(result == nullptr, c.expectTip);
    EXPECT_EQ(w.tips, c.expectTip ? std::vector<std::string>{"7"} : std::vector<std::string>{});
  }
}

// Both amounts count as at least one when merging: 0 and 0 give 2, and 19 and 0 give 20. The limit
// is inclusive, so 19 and 1 merge, but 10 and 11 would make 21 and stay apart.
TEST(Inventory, TakingAnItemInMergesWhileTheSumStaysWithinTwenty) {
  struct Case {
    int stack;
    int taken;
    bool merged;
    int expected;
  };
  for (const Case c : {Case{19, 1, true, 20}, Case{20, 1, false, 20}, Case{0, 0, true, 2}, Case{19, 0, true, 20},
                       Case{10, 11, false, 10}}) {
    SCOPED_TRACE(::testing::Message() << c.stack << " + " << c.taken);
    TestEngine te;
    ItemWorld w;
    w.Start();
    auto stack = w.Buy(EquipmentType::Arrow1);
    stack->eqSer.amount = c.stack;
    // The second arrow is created straight under the scene node instead of being bought, because a
    // purchase would already join the stack and leave nothing to pick up.
    GameObject* node = w.loader->CreateEquipment(*w.record(EquipmentType::Arrow1), false,
                                                 w.es->scene->virtualGO->transform(), false);
    auto taken = ItemWorld::ItemOf(node);
    taken->eqSer.amount = c.taken;
    w.ops->PickUpEquipment(taken);
    EXPECT_EQ(stack->eqSer.amount, c.expected);
    // After a merge the taken item has given its units away and its node is gone. Otherwise it
    // keeps its node and takes a second place in the pocket.
    EXPECT_EQ(taken->virtualGO == nullptr, c.merged);
    const auto pocketItems = w.ops->GetEquipmentsFromContainer(w.es->pocket);
    EXPECT_EQ(pocketItems.size(), c.merged ? 1u : 2u);
    // The grown stack's amount is in the saved text.
    for (const auto& row : w.SavedRows())
      if (row.id == stack->eqSer.id) {
        EXPECT_EQ(row.eqSer.amount, c.expected);
      }
  }
}

// Only some destinations check room. The pocket refuses a fourth item, while the person with
// capacity 10 accepts a thirteenth and the scene with capacity 1 accepts a fourth.
TEST(Inventory, MovesFollowTheRoomOfTheDestination) {
  struct Case {
    const char* name;
    EquipmentType destination;
    int fill;  // items put into the destination first
    bool allowed;
    int capacityAfterFill = -1;  // -1: the destination keeps its room
  };
  const Case cases[] = {
      {"pocket with room", EquipmentType::Pocket, 0, true},
      {"full pocket", EquipmentType::Pocket, 3, false},
      {"the person takes anything", EquipmentType::Person, 12, true},
      {"the level takes anything", EquipmentType::Scene, 3, true},
      {"a rival takes past its capacity", EquipmentType::NPCdiver, 0, true},
      {"a backpack the diver does not have", EquipmentType::BackPack, 0, false},
      {"a pocket holding more than its room", EquipmentType::Pocket, 2, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine te;
    ItemWorld w;
    w.Start();
    PassportPtr dest;
    switch (c.destination) {
      case EquipmentType::Pocket: dest = w.es->pocket; break;
      case EquipmentType::Person: dest = w.es->person; break;
      case EquipmentType::Scene: dest = w.es->scene; break;
      default:
        dest = ItemWorld::ItemOf(w.loader->CreateEquipmentByType(c.destination, false, nullptr, true));
        // Room in the backpack itself, so only its not being worn refuses the move.
        dest->eqSer.capacity = 5;
    }
    for (int i = 0; i < c.fill; ++i) {
      auto filler = ItemWorld::ItemOf(w.loader->CreateEquipmentByType(EquipmentType::Mask1, false, nullptr, true));
      // The filler uses the same move as the item under test, so the fill must itself fit the
      // destination. That is why overfilling is produced by lowering the capacity afterwards.
      ASSERT_TRUE(w.ops->ChangeParent(filler, dest, false));
    }
    if (c.capacityAfterFill >= 0) {
      dest->eqSer.capacity = c.capacityAfterFill;
      // Free room may go negative: capacity 1 with two items inside gives -1. A check that only
      // looked for exactly zero would let the next item in.
      EXPECT_EQ(w.ops->GetContainerAvailCapacity(dest), c.capacityAfterFill - c.fill);
    }
    auto item = ItemWorld::ItemOf(w.loader->CreateEquipmentByType(EquipmentType::Mask1, false, nullptr, true));
    // A non-zero order makes the reset visible: a move sets it to 0, except onto the person, where
    // it stays 4.
    item->eqSer.order = 4;
    const bool moved = w.ops->ChangeParent(item, dest, true);
    EXPECT_EQ(moved, c.allowed);
    if (moved) {
      EXPECT_EQ(item->eqSer.parentStr, dest->eqSer.id);
      EXPECT_EQ(item->virtualGO->transform()->parent(), dest->virtualGO->transform());
      EXPECT_EQ(item->eqSer.order, c.destination == EquipmentType::Person ? 4 : 0);
      EXPECT_TRUE(w.tips.empty());
    } else {
      EXPECT_NE(item->eqSer.parentStr, dest->eqSer.id);
      EXPECT_EQ(w.tips, std::vector<std::string>{"6"});
    }
  }
}

TEST(Inventory, MovingOutOfTheDiversTreeDropsTheRowFromTheSavedText) {
  TestEngine te;
  ItemWorld w;
  w.Start();
  auto mask = w.Buy(EquipmentType::Mask1);
  // Parses the profile text afresh on each call. No save is requested between the moves, so the
  // moves themselves must rewrite the text.
  auto saved = [&] {
    std::set<std::string> ids;
    for (const auto& r : w.SavedRows()) ids.insert(r.id);
    return ids.count(mask->eqSer.id) == 1;
  };
  EXPECT_TRUE(saved());
  ASSERT_TRUE(w.ops->ChangeParent(mask, w.es->scene, false));
  EXPECT_FALSE(saved());
  ASSERT_TRUE(w.ops->ChangeParent(mask, w.es->person, false));
  EXPECT_TRUE(saved());
}

TEST(Inventory, ABackpackCountsOnlyWhileWorn) {
  TestEngine te;
  ItemWorld w;
  w.Start();
  auto bp = w.Buy(EquipmentType::BackPack);
  ASSERT_TRUE(w.ops->ChangeParent(bp, w.es->person, false));
  auto arrow = w.Buy(EquipmentType::Arrow1);
  ASSERT_TRUE(w.ops->ChangeParent(arrow, bp, false));
  // The contents of the containers come first, then the containers on the person. The pocket
  // contributes nothing, as backpack and arrow have both left it.
  EXPECT_EQ(Types(w.ops->GetAllPlayerEquipments()),
            (std::vector<EquipmentType>{EquipmentType::Arrow1, EquipmentType::Pocket, EquipmentType::BackPack}));
  // Nobody moves the arrow, yet it stops counting, because the backpack around it is no longer
  // worn.
  ASSERT_TRUE(w.ops->ChangeParent(bp, w.es->scene, false));
  EXPECT_TRUE(w.ops->GetEquipmentsFromContainer(bp).empty());
  EXPECT_EQ(w.ops->GetItemCount(EquipmentType::Arrow1), 0);
}

TEST(Inventory, DestroyedItemsLeaveListingsRowsAndTheSceneAtOnce) {
  TestEngine te;
  ItemWorld w;
  w.Start();
  auto fish = w.Buy(EquipmentType::Carp);
  // The test's own pointer keeps the passport alive after the removal, which is why its id can
  // still be looked up below.
  w.ops->DestroyItem(fish);
  EXPECT_TRUE(w.ops->GetEquipmentsFromContainer(w.es->pocket).empty());
  EXPECT_EQ(w.ops->GetEquipmentFromSceneById(fish->eqSer.id), nullptr);
  EXPECT_EQ(w.ops->GetContainerAvailCapacity(w.es->pocket), 3);
  for (const auto& r : w.SavedRows()) EXPECT_NE(r.id, fish->eqSer.id);
  EXPECT_EQ(fish->virtualGO, nullptr);
  // Even without a row, a destroyed item rewrites the text.
  w.profile().SetPlayersData("");
  w.ops->DestroyItem(std::make_shared<EquipmentPassport>());
  EXPECT_FALSE(w.profile().PlayersData().empty());
}

// Units are taken stack by stack. Taking 22 from 20 and 5 uses up the first stack, which is
// destroyed, and 2 of the second, leaving 3. Asking for 50 then removes those 3 and ignores the
// remainder.
TEST(Inventory, DecreaseTakesUnitsAcrossStacksAndDropsTheRest) {
  TestEngine te;
  ItemWorld w;
  w.Start();
  auto a = w.Buy(EquipmentType::Arrow1);
  a->eqSer.amount = 20;
  auto b = w.Buy(EquipmentType::Arrow1);
  b->eqSer.amount = 5;
  w.ops->DecreaseItem(22, EquipmentType::Arrow1, nullptr);
  EXPECT_EQ(a->virtualGO, nullptr);
  EXPECT_EQ(b->eqSer.amount, 3);
  w.ops->DecreaseItem(50, EquipmentType::Arrow1, nullptr);
  EXPECT_EQ(w.ops->GetItemCount(EquipmentType::Arrow1), 0);
}

// A level box's capacity follows what is left in it: one of two things taken leaves 1, and taking
// the last removes the box and its registry entry.
TEST(Inventory, AnEmptiedLevelBoxRemovesItselfAndLeavesTheRegistry) {
  TestEngine te;
  ItemWorld w;
  w.Start();
  GameObject* boxNode = w.loader->CreateEquipmentByType(EquipmentType::ThingsContainer, false, nullptr, true);
  auto box = ItemWorld::ItemOf(boxNode);
  auto first = ItemWorld::ItemOf(w.loader->CreateEquipmentByType(EquipmentType::Mask1, false, boxNode->transform(), true));
  auto second = ItemWorld::ItemOf(w.loader->CreateEquipmentByType(EquipmentType::Carp, false, boxNode->transform(), true));
  ASSERT_TRUE(w.ops->ChangeParent(first, w.es->pocket, false));
  EXPECT_EQ(box->eqSer.capacity, 1);
  EXPECT_FALSE(w.ops->ChangeParent(first, box, false)) << "a box never takes anything back";
  ASSERT_TRUE(w.ops->ChangeParent(second, w.es->pocket, false));
  EXPECT_EQ(box->virtualGO, nullptr);
  EXPECT_FALSE(EnvObjectManager::Instance()->HasPassport(box.get()));
  EXPECT_EQ(Types(w.ops->GetEquipmentsFromContainer(w.es->scene)), std::vector<EquipmentType>{});
}

TEST(SceneRegistry, ListsUnlockedObjectsByKindAndASecondRegistryGoes) {
  TestEngine te;
  ItemWorld w;
  w.Start();
  EnvObjectManager* env = EnvObjectManager::Instance();
  ASSERT_TRUE(env);
  auto item = [&](bool locked) {
    auto p = std::make_shared<EquipmentPassport>(w.record(EquipmentType::Mask1)->Clone());
    p->gO = GameObject::Create(locked ? "locked" : "free");
    p->eqSer.isLocked = locked;
    env->AddObject(p);
    return p;
  };
  item(true);
  auto unlocked = item(false);
  const auto masks = env->GetObjectList(EquipmentType::Mask1);
  ASSERT_TRUE(masks);
  // The locked mask was registered first and is still left out, so the list reflects the lock and
  // not merely the order of registration.
  EXPECT_EQ(*masks, std::vector<GameObject*>{unlocked->gO.get()});
  EXPECT_FALSE(env->GetObjectList(EquipmentType::Tuna)) << "a kind that never had an object";

  // Held through a Ref because it turns false once the object is destroyed. A raw pointer could
  // not show that.
  Ref<GameObject> extra = GameObject::Create("SecondRegistry");
  extra->AddComponent<EnvObjectManager>();
  EXPECT_FALSE(extra) << "the second registry removes its own object";
  EXPECT_EQ(EnvObjectManager::Instance(), env);
  EXPECT_TRUE(env->GetObjectList(EquipmentType::Mask1));
}
