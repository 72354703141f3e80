/*
 * Matches the avatar's child models to catalogue records by name and tracks which item each
 * category shows. Init builds clothesAll, one clone per matched model, and puts the defaults on.
 * After that the clones serve to find a model by type: PutOnClothes lends the clone's model to the
 * item passed in and stores that item in currentClothes.
 */
#include "game/diver/ClothesController.h"

#include <algorithm>

#include "engine/core/Guid.h"
#include "engine/scene/GameObject.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"

void ClothesController::Show(const PassportPtr& item, bool show) {
  if (item && item->gO) item->gO->SetActive(show);
}

PassportPtr ClothesController::FirstCloneOf(EquipmentType type) const {
  for (const auto& c : clothesAll)
    if (c->equipmentType == type) return c;
  return nullptr;
}

void ClothesController::Init() {
  std::vector<PassportPtr> records;
  if (EquipmentSystem* es = EquipmentSystem::Instance(); es && es->loaderEquipment)
    for (const auto& r : es->loaderEquipment->eqRes)
      if (std::find(clothesCategory.begin(), clothesCategory.end(), r->equipmentCategory) != clothesCategory.end())
        records.push_back(r);

  clothesAll.clear();
  if (modelContainer) {
    for (int i = 0; i < modelContainer->childCount(); ++i) {
      GameObject* model = modelContainer->GetChild(i)->gameObject();
      auto match = std::find_if(records.begin(), records.end(),
                                [&](const PassportPtr& r) { return ToString(r->equipmentType) == model->name(); });
      // A model without a matching record gets no clone, so this class neither shows nor hides it.
      if (match == records.end()) continue;
      auto clone = std::make_shared<EquipmentPassport>((*match)->Clone());
      // A fresh id keeps the clone distinct from the record it was copied from.
      clone->eqSer.id = NewGuid();
      clone->gO = model;
      model->AddComponent<Equipment>()->equipment = clone;
      clothesAll.push_back(clone);
    }
  }
  DisableAllClothes();
  defaultClothes.clear();
  // Without a bare-body model the wetsuit category simply has no default.
  if (PassportPtr naked = FirstCloneOf(EquipmentType::NakedBody)) defaultClothes[EquipmentCategory::WetSuits] = naked;
  currentClothes.clear();
  for (const auto& [category, item] : defaultClothes) PutOnClothes(item);
}

void ClothesController::PutOnClothes(const PassportPtr& clothes) {
  if (!clothes) return;
  PassportPtr model = FirstCloneOf(clothes->equipmentType);
  if (!model) return;
  // Hiding comes before showing, so putting on an item that uses the same model again still ends
  // with it visible.
  if (auto it = currentClothes.find(clothes->equipmentCategory); it != currentClothes.end()) Show(it->second, false);
  clothes->gO = model->gO;
  currentClothes[clothes->equipmentCategory] = clothes;
  Show(clothes, true);
}

void ClothesController::PutOffClothes(const PassportPtr& clothes) {
  if (!clothes) return;
  auto it = currentClothes.find(clothes->equipmentCategory);
  if (it == currentClothes.end() || !it->second || !it->second->gO) return;
  // Only the model is hidden; the item keeps its gO pointer. Taking off the default itself hides
  // it and shows it again at once.
  Show(it->second, false);
  if (auto def = defaultClothes.find(clothes->equipmentCategory); def != defaultClothes.end()) {
    it->second = def->second;
    Show(def->second, true);
  } else {
    currentClothes.erase(it);
  }
}

void ClothesController::TurnOnPersonModel(bool enable) {
  // PutOnClothes writes to currentClothes, so the loop walks a copy. Hiding leaves the map as it
  // is, which lets a later call with true bring back the same outfit.
  const auto copy = currentClothes;
  for (const auto& [category, item] : copy) {
    if (!item || !item->gO) continue;
    if (enable)
      PutOnClothes(item);
    else
      Show(item, false);
  }
}

void ClothesController::DisableAllClothes() {
  for (const auto& c : clothesAll) Show(c, false);
}
