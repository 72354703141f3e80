#include "game/catalogue/SaverEquipment.h"

#include <bit>
#include <cmath>
#include <cstdint>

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

// Whether two states write the same row: floats by their bits, since vectors compare only roughly
// and a zero of either sign compares equal, though each writes its own text.
template <class T>
bool WritesAlike(const T& a, const T& b) {
  return a == b;
}
bool WritesAlike(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool WritesAlike(const Vector3& a, const Vector3& b) {
  return WritesAlike(a.x, b.x) && WritesAlike(a.y, b.y) && WritesAlike(a.z, b.z);
}
bool WritesAlike(const EqPassSerializable& a, const EqPassSerializable& b) {
  bool alike = true;
#define LD_ALIKE(kind, type, name, init) alike = alike && WritesAlike(a.name, b.name);
  LD_EQ_PASS_SERIALIZABLE_FIELDS(LD_ALIKE)
#undef LD_ALIKE
  return alike;
}

}  // namespace

void SaverEquipment::OnStart(LoaderEquipment* loader) {
  _controller = loader;
  structure.clear();
  rowIndex_.clear();
}

void SaverEquipment::SetID(EquipmentPassport& item) {
  if (item.eqSer.id.empty() || saveID.count(item.eqSer.id)) item.eqSer.id = NewGuid();
  saveID.insert(item.eqSer.id);
}

void SaverEquipment::RecursiveSaveTree(Transform* root, bool isPlayerOwn, const std::string& rootParentId) {
  // Pre-order over the nodes with a stack of our own: a tree of any depth is saved.
  std::vector<std::pair<Transform*, std::string>> stack{{root, rootParentId}};
  while (!stack.empty()) {
    auto [node, parentId] = std::move(stack.back());
    stack.pop_back();
    auto* eq = node->gameObject()->GetComponent<Equipment>();
    std::string id = parentId;
    if (eq && eq->equipment) {
      GOequipOnSceneFlag.emplace_back(node->gameObject(), isPlayerOwn);
      eq->equipment->eqSer.parentStr = parentId;
      SetID(*eq->equipment);
      id = eq->equipment->eqSer.id;
    }
    const auto& kids = node->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.emplace_back(*it, id);
  }
}

SaverEquipment::Row* SaverEquipment::FindRow(const std::string& id) {
  auto it = rowIndex_.find(id);
  if (it == rowIndex_.end() && rowIndex_.size() == structure.size()) return nullptr;
  if (it == rowIndex_.end() || it->second >= structure.size() || structure[it->second].id != id) {
    // The set was changed from outside: index it again.
    rowIndex_.clear();
    for (std::size_t i = 0; i < structure.size(); ++i) rowIndex_.emplace(structure[i].id, i);
    it = rowIndex_.find(id);
    if (it == rowIndex_.end()) return nullptr;
  }
  return &structure[it->second];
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
  Row* row = FindRow(pass->eqSer.id);
  if (row) {
    row->item = pass;
    row->isPlayerOwn = isPlayerOwn;
    row->scene = scene;
    row->equipmentType = pass->equipmentType;
  } else {
    rowIndex_[pass->eqSer.id] = structure.size();
    structure.push_back(Row{pass->equipmentType, pass->eqSer.id, scene, isPlayerOwn, pass});
  }
  if (saveStructure) SaveStruct();
}

void SaverEquipment::DeleteItem(const PassportPtr& pass) {
  if (!pass) return;
  // Older saves kept each item under its own key. The id comes from saved data, so only a key in
  // the form of an item id may go: an edited save must not reach the other settings.
  if (IsGuid(pass->eqSer.id)) PlayerPrefs::DeleteKey(pass->eqSer.id);
  if (Row* row = FindRow(pass->eqSer.id)) {
    structure.erase(structure.begin() + (row - structure.data()));
    rowIndex_.clear();
  }
  SaveStruct();
}

void SaverEquipment::ForgetRow(const std::string& id) {
  if (Row* row = FindRow(id)) {
    structure.erase(structure.begin() + (row - structure.data()));
    rowIndex_.clear();
  }
}

std::string SaverEquipment::BuildText() const {
  // Every change of one item writes all the diver's rows; those whose item did not change since the
  // last write are copied from it.
  ++pass_;
  std::size_t bytes = 64;
  for (const auto& [id, w] : written_) bytes += w.text.size() + 1;
  std::string out;
  out.reserve(bytes + bytes / 8);
  out += "{\"objects\":[";
  bool first = true;
  std::size_t used = 0;
  for (const auto& row : structure) {
    if (!row.isPlayerOwn) continue;
    if (!first) out += ',';
    first = false;
    WrittenRow& w = written_[row.id];
    const EqPassSerializable& now = row.item->eqSer;
    if (w.text.empty() || w.equipmentType != row.equipmentType || w.scene != row.scene ||
        w.isPlayerOwn != row.isPlayerOwn || !WritesAlike(w.eqSer, now)) {
      w.equipmentType = row.equipmentType;
      w.scene = row.scene;
      w.isPlayerOwn = row.isPlayerOwn;
      w.eqSer = now;
      w.text.clear();
      AppendOwnedItemRow(w.text, row.equipmentType, row.id, row.scene, row.isPlayerOwn, now);
    }
    if (w.pass != pass_) ++used;
    w.pass = pass_;
    out += w.text;
  }
  // Rows of items gone since are forgotten once they are most of what is kept.
  if (written_.size() > 2 * used + 64) std::erase_if(written_, [&](const auto& e) { return e.second.pass != pass_; });
  // The rows the catalogue could not load go back as they were read.
  if (const LoaderEquipment* loader = _controller.get()) {
    for (const auto& row : loader->keptRows) {
      if (!first) out += ',';
      first = false;
      AppendOwnedItemRow(out, static_cast<EquipmentType>(row.equipmentType), row.id, row.scene, row.isPlayerOwn,
                         row.eqSer);
    }
  }
  out += "]}";
  return out;
}

void SaverEquipment::SaveStruct() {
  if (PlayerInfo* profile = CatalogueProfile()) profile->SetPlayersData(BuildText());
}
