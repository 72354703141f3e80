#include "game/catalogue/SaverEquipment.h"

#include <cmath>

#include "engine/core/Guid.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "game/catalogue/CatalogueProfile.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/catalogue/OwnedItemsFormat.h"
#include "game/shell/bootstrap/SceneLoader.h"

namespace {

// Three decimals, halves to even: the saved placement of loose items stays stable across saves.
float Round3(float v) { return static_cast<float>(std::nearbyint(static_cast<double>(v) * 1000.0) / 1000.0); }

Vector3 Round3(const Vector3& v) { return {Round3(v.x), Round3(v.y), Round3(v.z)}; }

}  // namespace

void SaverEquipment::OnStart(LoaderEquipment* loader) {
  _controller = loader;
  structure.clear();
}

void SaverEquipment::SetID(EquipmentPassport& item) {
  if (item.eqSer.id.empty() || saveID.count(item.eqSer.id)) item.eqSer.id = NewGuid();
  saveID.insert(item.eqSer.id);
}

void SaverEquipment::RecursiveSaveTree(Transform* node, bool isPlayerOwn, const std::string& parentId) {
  auto* eq = node->gameObject()->GetComponent<Equipment>();
  std::string id = parentId;
  if (eq && eq->equipment) {
    GOequipOnSceneFlag.emplace_back(node->gameObject(), isPlayerOwn);
    eq->equipment->eqSer.parentStr = parentId;
    SetID(*eq->equipment);
    id = eq->equipment->eqSer.id;
  }
  for (Transform* child : node->children()) RecursiveSaveTree(child, isPlayerOwn, id);
}

void SaverEquipment::SaveEquipmentFromScene() {
  saveStructure.Invoke();
  saveID.clear();
  GOequipOnSceneFlag.clear();
  LoaderEquipment* loader = _controller.get();
  if (!loader || !loader->sceneContainer) return;
  RecursiveSaveTree(loader->sceneContainer->transform(), false, std::string());
  const EquipmentSystem* system = EquipmentSystem::Instance();
  if (system && system->person && system->person->virtualGO)
    RecursiveSaveTree(system->person->virtualGO->transform(), true, std::string());

  const std::string sceneId = loader->scene ? loader->scene->eqSer.id : std::string();
  for (const auto& [node, own] : GOequipOnSceneFlag) {
    GameObject* object = node.get();
    if (!object) continue;
    const PassportPtr& item = object->GetComponent<Equipment>()->equipment;
    if (item->eqSer.parentStr == sceneId && item->eqSer.isActive && item->gO) {
      item->eqSer.pos = Round3(item->gO->transform()->position());
      item->eqSer.rot = Round3(item->gO->transform()->eulerAngles());
    }
    EquipmentChanged(item, false, own);
  }
  SaveStruct();
}

void SaverEquipment::EquipmentChanged(const PassportPtr& pass, bool saveStructure, bool isPlayerOwn) {
  if (!pass || pass->equipmentType == EquipmentType::Hand) return;
  const SceneNames scene = isPlayerOwn ? SceneNames::Level1 : SceneLoader::Current();
  Row* row = nullptr;
  for (auto& r : structure)
    if (r.id == pass->eqSer.id) {
      row = &r;
      break;
    }
  if (row) {
    row->item = pass;
    row->isPlayerOwn = isPlayerOwn;
    row->scene = scene;
    row->equipmentType = pass->equipmentType;
  } else {
    structure.push_back(Row{pass->equipmentType, pass->eqSer.id, scene, isPlayerOwn, pass});
  }
  if (saveStructure) SaveStruct();
}

void SaverEquipment::DeleteItem(const PassportPtr& pass) {
  if (!pass) return;
  // Older saves kept each item under its own key. The id comes from saved data, so only a key in
  // the form of an item id may go: an edited save must not reach the other settings.
  if (IsGuid(pass->eqSer.id)) PlayerPrefs::DeleteKey(pass->eqSer.id);
  for (auto it = structure.begin(); it != structure.end(); ++it)
    if (it->id == pass->eqSer.id) {
      structure.erase(it);
      break;
    }
  SaveStruct();
}

std::string SaverEquipment::BuildText() const {
  std::string out;
  out.reserve(64 + structure.size() * 400);
  out += "{\"objects\":[";
  bool first = true;
  for (const auto& row : structure) {
    if (!row.isPlayerOwn) continue;
    if (!first) out += ',';
    first = false;
    AppendOwnedItemRow(out, row.equipmentType, row.id, row.scene, row.isPlayerOwn, row.item->eqSer);
  }
  out += "]}";
  return out;
}

void SaverEquipment::SaveStruct() {
  if (PlayerInfo* profile = CatalogueProfile()) profile->SetPlayersData(BuildText());
}
