/*
 * Holds the fixed tables that sort equipment types into categories and list fish by location. Each
 * table is built on the first call that needs it and then shared by reference for the rest of the
 * run. Lookups scan the category table in order, and the order of types within a category is kept
 * as written. A type may stand in several categories: Mask2 is in Masks, InApps and Equipment, so
 * a type alone does not settle its category.
 */
#include "game/catalogue/EquipmentData.h"

#include <string>

namespace {

using ET = EquipmentType;
using EC = EquipmentCategory;

// "Mask1" to "Mask16": the numbered names of a family, whatever their values are.
std::vector<ET> Range(std::string_view stem, int first, int last) {
  // Both ends are included: stem "Fins" with 1 and 6 gives Fins1 to Fins6. A name the enum does
  // not know is left out without an error, so the result can be shorter than the span.
  std::vector<ET> out;
  for (int i = first; i <= last; ++i) {
    ET t{};
    if (TryParse(std::string(stem) + std::to_string(i), t)) out.push_back(t);
  }
  return out;
}

std::vector<ET> Concat(std::initializer_list<std::vector<ET>> parts) {
  std::vector<ET> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

EquipmentData::CategoryTable Build() {
  EquipmentData::CategoryTable t;
  t.push_back({EC::None, {ET::None}});
  // NakedBody sits between WetSuit6 and WetSuit7, which is why the family is built from two
  // ranges.
  t.push_back({EC::WetSuits, Concat({Range("WetSuit", 1, 6), {ET::NakedBody}, Range("WetSuit", 7, 9)})});
  t.push_back({EC::Fins, Range("Fins", 1, 6)});
  t.push_back({EC::Masks, Range("Mask", 1, 16)});
  t.push_back({EC::Aqualungs, Range("Aqualung", 1, 11)});
  t.push_back({EC::Spearguns, Range("Speargun", 1, 8)});
  t.push_back({EC::Arrows, Range("Arrow", 1, 8)});
  t.push_back({EC::Person, {ET::Person, ET::Pocket, ET::BackPack, ET::Hand}});
  t.push_back({EC::Containers, {ET::Scene, ET::Box, ET::FishStore, ET::EquipStore, ET::Location}});
  // Carp2 stands twice on purpose: the fish list is shipped that way and readers meet it twice.
  std::vector<ET> fishes;
  // The fish are picked by numeric enum value, not by name. Renumbering EquipmentType would put
  // other types in this list and still compile. The four spans and the extra Carp2 give 16 + 8 +
  // 17 + 1 + 28 = 70 entries.
  for (int v = 11; v <= 26; ++v) fishes.push_back(static_cast<ET>(v));
  for (int v = 113; v <= 120; ++v) fishes.push_back(static_cast<ET>(v));
  for (int v = 152; v <= 168; ++v) fishes.push_back(static_cast<ET>(v));
  fishes.push_back(ET::Carp2);
  for (int v = 169; v <= 196; ++v) fishes.push_back(static_cast<ET>(v));
  t.push_back({EC::Fishes, fishes});
  t.push_back({EC::Loot, {ET::Energy}});
  t.push_back({EC::InApps,
               {ET::noads, ET::gas500, ET::gas2000, ET::Mask2, ET::WetSuit1, ET::Aqualung1, ET::Fins1, ET::Speargun2,
                ET::Mask3, ET::WetSuit3, ET::Aqualung2, ET::Aqualung3}});
  t.push_back({EC::NPC, Concat({{ET::NPCdiver}, Range("NPCdiver", 2, 9)})});
  t.push_back({EC::Locations, Range("Location", 1, 12)});
  t.push_back({EC::Equipment, {ET::WetSuit1, ET::Mask2, ET::Aqualung3, ET::Speargun1, ET::Speargun2, ET::Fins1}});
  t.push_back({EC::Gems, Range("Gems", 1, 6)});
  t.push_back({EC::Golds, Range("Gold", 1, 6)});
  t.push_back({EC::Offers, {ET::OfferDiamond1k, ET::OfferGold120k, ET::OfferGold20k}});
  t.push_back({EC::Pearls, Range("Pearl", 1, 3)});
  return t;
}

}  // namespace

const EquipmentData::CategoryTable& EquipmentData::Categories() {
  static const CategoryTable table = Build();
  return table;
}

const std::vector<EquipmentType>& EquipmentData::TypesOf(EquipmentCategory category) {
  // A static empty list lets the method return a valid reference for a category that has no entry.
  static const std::vector<EquipmentType> none;
  for (const auto& [key, types] : Categories())
    if (key == category) return types;
  return none;
}

// Asks about one given category, so the same type can be found under more than one.
bool EquipmentData::Contains(EquipmentCategory category, EquipmentType type) {
  for (EquipmentType t : TypesOf(category))
    if (t == type) return true;
  return false;
}

const std::vector<std::pair<EquipmentType, std::vector<std::vector<EquipmentData::RecipeItem>>>>&
EquipmentData::creatorEquipRecipe() {
  static const std::vector<std::pair<EquipmentType, std::vector<std::vector<RecipeItem>>>> table;
  return table;
}

const std::vector<EquipmentData::FishLocation>& EquipmentData::fishesLocation() {
  // In the five rows with true, the last number equals the row's own position counted from 0: Tuna
  // is at 4, Arapaima at 7, GoldRedeye at 14. A row inserted above them would break that match.
  // The other rows hold 0 there.
  static const std::vector<FishLocation> table = {
      {ET::Coralgrouper, 0, 1, false, 0}, {ET::Cobia, 0, 1, false, 0},     {ET::Barracuda, 0, 2, false, 0},
      {ET::Amur, 0, 2, false, 0},         {ET::Tuna, 5, 1, true, 4},       {ET::RedRockfish, 0, 3, false, 0},
      {ET::Whitegrunt, 0, 3, false, 0},   {ET::Arapaima, 5, 2, true, 7},   {ET::Pike, 0, 4, false, 0},
      {ET::Carp, 0, 4, false, 0},         {ET::AtlanticCod, 5, 3, true, 10}, {ET::Stingray, 5, 1, true, 11},
      {ET::Shark, 0, 5, false, 0},        {ET::Fangtooth, 0, 5, false, 0}, {ET::GoldRedeye, 0, 4, true, 14},
      {ET::Lionfish, 0, 6, false, 0}};
  return table;
}

const std::vector<EquipmentCategory>& EquipmentData::ApplyItems() {
  static const std::vector<EquipmentCategory> table = {EC::Fishes};
  return table;
}

const std::vector<std::pair<EquipmentType, EquipmentType>>& EquipmentData::equipCombine() {
  static const std::vector<std::pair<EquipmentType, EquipmentType>> table;
  return table;
}
