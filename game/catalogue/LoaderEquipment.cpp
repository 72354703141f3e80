/*
 * Turns catalogue records and saved rows into live item trees. A saved row supplies only state,
 * laid over a clone of its type's record, so the catalogue must be loaded before a level's items
 * are read. Items name their holder by id in `parentStr`; the walk follows those ids, builds a
 * node for each item it meets and, where needed, a real object. `eqScene` is the shared pool that
 * loading fills and the lookups by type search and extend.
 */
#include "game/catalogue/LoaderEquipment.h"

#include <fmt/format.h>

#include <set>
#include <unordered_set>

#include "engine/core/Debug.h"
#include "engine/core/Guid.h"
#include "engine/core/TextFormat.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/catalogue/CatalogueProfile.h"
#include "game/catalogue/EnvObjectManager.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/OwnedItemsFormat.h"
#include "game/catalogue/PickUpCreator.h"
#include "game/catalogue/PickUpLoader.h"
#include "game/shell/bootstrap/SceneLoader.h"

namespace {

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

void WarnMissingTemplate(const EquipmentPassport& eq) {
  // A fish or a rival spawns many times a dive; one line per missing template is enough.
  static std::set<std::string> warned;
  // The key is the path alone, so two types that share a missing template give one line, which
  // names the type met first.
  if (!warned.insert(eq.prefabPath).second) return;
  Debug::LogWarning(fmt::format("No template \"{}\" for {}: the item has no object in the world", eq.prefabPath,
                                ToString(eq.equipmentType)));
}

}  // namespace

PassportPtr LoaderEquipment::FindRecord(EquipmentType type) const {
  for (const auto& r : eqRes)
    if (r->equipmentType == type) return r;
  return nullptr;
}

PassportPtr LoaderEquipment::FindRecordOfCategory(EquipmentCategory category) const {
  for (const auto& r : eqRes)
    if (r->equipmentCategory == category) return r;
  return nullptr;
}

void LoaderEquipment::LoadFromResources() {
  std::vector<PassportPtr> records;
  for (const auto& file : Resources::LoadAllText("Passports")) {
    if (!EndsWith(file.path, ".json")) continue;
    // With exceptions switched off, a broken file comes back as a discarded value, so it costs
    // only its own records and the remaining files still load.
    const nlohmann::json document = nlohmann::json::parse(file.text, nullptr, false);
    std::vector<EquipmentPassport> read;
    std::string error;
    if (document.is_discarded()) {
      Debug::LogError(fmt::format("Catalogue file {} is not valid JSON and was left out", file.path));
      continue;
    }
    if (!EquipmentPassport::ListFromJson(document, read, &error)) {
      Debug::LogError(fmt::format("Catalogue file {} was left out: {}", file.path, error));
      continue;
    }
    for (auto& r : read) records.push_back(std::make_shared<EquipmentPassport>(std::move(r)));
  }
  // The list is replaced as a whole, so loading again does not double the records. The loaded flag
  // is set even when some files were left out.
  eqRes = std::move(records);
  isLoaded1 = true;
  // Without these three the item tree cannot be built at all; say so at start-up, not at the dive.
  for (EquipmentType required : {EquipmentType::Person, EquipmentType::Pocket, EquipmentType::Scene}) {
    if (!FindRecord(required))
      Debug::LogError(fmt::format("The catalogue has no {} record; the item tree cannot be built", ToString(required)));
  }
}

void LoaderEquipment::LoadMainPassFromPrefs() {
  std::vector<PassportPtr> items = LoadPlayerPrefsEquipment();
  RenewPassStruct(items);
  // Saved items must be in `eqScene` before the containers are made. Otherwise the lookup for the
  // `Scene` item would miss the saved one and create another with a new id, and items whose
  // `parentStr` names the old id would not hang under it.
  eqScene.insert(eqScene.end(), items.begin(), items.end());
  CreateContainers();
}

std::vector<PassportPtr> LoaderEquipment::LoadPlayerPrefsEquipment() {
  std::vector<PassportPtr> out;
  PlayerInfo* profile = CatalogueProfile();
  if (!profile) return out;
  const SceneNames current = SceneLoader::Current();

  std::string legacy;
  if (const auto& levels = profile->LevelsData()) {
    for (const auto& level : *levels)
      if (level.Scene == current) {
        legacy = level.Data;
        break;
      }
  }
  std::vector<EquipmentPassSer> rows;
  // The level's own text is read first, so its rows come before those of the profile-wide text.
  // The flag marks the profile-wide text, the only one put aside when it cannot be read.
  const std::pair<const std::string*, bool> texts[] = {{&legacy, false}, {&profile->PlayersData(), true}};
  for (const auto& [text, isCurrent] : texts) {
    std::string error;
    auto parsed = EquipPassStruct::Parse(*text, &error);
    if (!parsed) {
      // A damaged text must not stop every later start: keep it aside and start from an empty
      // tree; the level's save pass then writes a readable text again.
      if (isCurrent) PlayerPrefs::SetString(kUnreadableOwnedItemsKey, *text);
      Debug::LogError(fmt::format("The owned items could not be read ({}); the diver starts with a new inventory",
                                  error));
      continue;
    }
    for (auto& row : parsed->objects) rows.push_back(std::move(row));
  }

  for (auto& row : rows) {
    // A row belongs to the level it was saved in unless the diver owns it. A row saved in Level1
    // with `isPlayerOwn` false is skipped in any other level; with true it comes along everywhere.
    if (row.scene != current && !row.isPlayerOwn) continue;
    // The number comes from saved text, so it is checked before the cast makes it an enum value.
    if (!IsMember<EquipmentType>(row.equipmentType)) continue;
    const PassportPtr record = FindRecord(static_cast<EquipmentType>(row.equipmentType));
    if (!record) continue;
    auto item = std::make_shared<EquipmentPassport>(record->Clone());
    // The saved state replaces the clone's state whole, including id and parent. What lies outside
    // `eqSer`, such as the template path and category, comes from the catalogue, so catalogue
    // edits there reach existing saves.
    item->eqSer = std::move(row.eqSer);
    // The person is the root of the diver's tree, so any saved parent is dropped; `LoadObjects`
    // treats an empty `parentStr` as a root.
    if (item->equipmentType == EquipmentType::Person) item->eqSer.parentStr.clear();
    out.push_back(std::move(item));
  }
  return out;
}

void LoaderEquipment::RenewPassStruct(std::vector<PassportPtr>& passList) {
  PlayerInfo* profile = CatalogueProfile();
  if (!profile || profile->RenewPassStruct()) return;
  // The mark is set before the loop and does not depend on it, so a first run with no items also
  // counts as the migration.
  profile->SetRenewPassStruct(true);
  for (auto& item : passList) {
    if (const PassportPtr record = FindRecord(item->equipmentType)) {
      // Only the two health values are taken from the record; id, parent and position keep what
      // was saved.
      item->eqSer.healthAmount = record->eqSer.healthAmount;
      item->eqSer.maxHealth = record->eqSer.maxHealth;
    }
  }
}

void LoaderEquipment::CreateContainers() {
  GameObject* pref = GameObject::Create("virtualPref");
  pref->AddComponent<Equipment>();
  virtualPref = pref;
  GameObject* containers = GameObject::Create("VirtualContainers");
  virtualContainer = containers;
  netPersContainer = GameObject::Create("NetPersonContainer", containers->transform());

  scene = LoadOrCreateEquip(EquipmentType::Scene);
  if (!scene) {
    Debug::Log(Format("Scene is null. EqRes contains Scene?: {0} count: {1}",
                      static_cast<bool>(FindRecord(EquipmentType::Scene)), static_cast<int>(eqRes.size())));
    // The level still gets its container node, so the diver's items load and the level goes on.
    sceneContainer = GameObject::Create("SceneContainer", containers->transform());
  } else {
    // The announcement is off, so building this node does not raise `onEquipmentInit` and the
    // autosave does not hear of it.
    GameObject* node = InstantiatePref(scene, containers->transform(), false);
    // `InstantiatePref` named the node after its type and id; the fixed name replaces that.
    node->SetName("SceneContainer");
    sceneContainer = node;
  }
  goContainer = GameObject::Create("GOContainer");
}

PassportPtr LoaderEquipment::LoadOrCreateEquip(EquipmentType type) {
  for (const auto& item : eqScene)
    if (item->equipmentType == type) return item;
  const PassportPtr record = FindRecord(type);
  if (!record) return nullptr;
  auto item = std::make_shared<EquipmentPassport>(record->Clone());
  // Children find their holder by id, so the clone needs one of its own. Appending it to `eqScene`
  // makes the next call for this type return the same item.
  item->eqSer.id = NewGuid();
  eqScene.push_back(item);
  return item;
}

std::vector<PassportPtr> LoaderEquipment::GetPersonEquipment() {
  const PassportPtr person = LoadOrCreateEquip(EquipmentType::Person);
  if (!person) return {};
  std::vector<PassportPtr> list = LoadObjects(person, false, eqScene, false);
  // The walk leaves out its starting item, so the person is added here and stands after its
  // descendants, not before them.
  list.push_back(person);
  bool hasPocket = false;
  for (const auto& item : list) hasPocket = hasPocket || item->equipmentType == EquipmentType::Pocket;
  if (!hasPocket) {
    if (const PassportPtr pocket = LoadOrCreateEquip(EquipmentType::Pocket)) {
      // The lookup may return a saved pocket that hung elsewhere as well as a new one; either way
      // this line moves it under the person.
      pocket->eqSer.parentStr = person->eqSer.id;
      list.push_back(pocket);
    }
  }
  return list;
}

namespace {

// The state of a single depth-first walk. `LoadObjects` makes a new one for each call, so the
// marks of one walk never hide items from the next.
struct Walk {
  LoaderEquipment& loader;
  // Held by reference, so the list must outlive the walk and must not grow during it. That binds
  // the listeners of `onEquipmentInit` too, which run inside the loop while nodes are being built.
  const std::vector<PassportPtr>& range;
  bool instantiate;
  bool transfer;
  std::vector<PassportPtr> collected;
  // A damaged save may repeat ids or hang an item under itself; each item is met once and each
  // id's children are listed once, so every walk ends.
  std::unordered_set<const EquipmentPassport*> visited;
  std::unordered_set<std::string> expanded;

  void Children(const PassportPtr& parent) {
    // No parent gives an empty key, which matches the items whose `parentStr` is empty.
    const std::string key = parent ? parent->eqSer.id : std::string();
    if (!expanded.insert(key).second) return;
    for (const auto& child : range) {
      if (child->eqSer.parentStr != key) continue;
      if (!visited.insert(child.get()).second) continue;
      if (instantiate) {
        // A parent is built before its children, so its node is there to hang them on. For a root
        // the null goes to `InstantiatePref`, which picks a container.
        GameObject* parentNode = parent ? parent->virtualGO.get() : nullptr;
        loader.InstantiatePref(child, parentNode ? parentNode->transform() : nullptr, transfer);
      } else {
        collected.push_back(child);
      }
      // Going down before the next sibling gives pre-order. With B and C under A, and D under B,
      // the result from the root is A, B, D, C.
      Children(child);
    }
  }
};

}  // namespace

std::vector<PassportPtr> LoaderEquipment::LoadObjects(const PassportPtr& parent, bool instatiateGO,
                                                      const std::vector<PassportPtr>& range,
                                                      bool transferOverNetwork) {
  Walk walk{*this, range, instatiateGO, transferOverNetwork, {}, {}, {}};
  // Marking the start keeps a loop from listing it. If A hangs under B and B under A, a walk from
  // A returns only B.
  if (parent) walk.visited.insert(parent.get());
  walk.Children(parent);
  return std::move(walk.collected);
}

GameObject* LoaderEquipment::InstantiatePref(const PassportPtr& eq, Transform* parent, bool transferOverNetwork) {
  Transform* home = parent;
  if (!home) {
    // Without a parent, an announced item goes under the level's container and an unannounced one
    // under the diver's.
    GameObject* fallback = transferOverNetwork ? sceneContainer.get() : netPersContainer.get();
    home = fallback ? fallback->transform() : nullptr;
  }
  // The name takes the first five characters of the id; a shorter id is used whole.
  const std::string name = fmt::format("{}_{}", ToString(eq->equipmentType), eq->eqSer.id.substr(0, 5));
  GameObject* node = GameObject::Create(name, home);
  node->AddComponent<Equipment>()->equipment = eq;
  // Item and node now point at each other. This must come before the real object and the
  // announcement: the pick-up path uses `virtualGO`, and the autosave climbs from it to decide
  // ownership.
  eq->virtualGO = node;
  if (auto* env = EnvObjectManager::Instance()) env->AddPassport(eq);
  if (NeedsRealObject(*eq)) CreateRealObject(eq, transferOverNetwork);
  if (transferOverNetwork) onEquipmentInit.Invoke(eq);
  return node;
}

bool LoaderEquipment::NeedsRealObject(const EquipmentPassport& eq) const {
  return SceneLoader::Current() != SceneNames::Map && eq.eqSer.isActive && !eq.prefabPath.empty();
}

void LoaderEquipment::CreateRealObject(const PassportPtr& eq, bool transferOverNetwork) {
  EnvObjectManager* env = EnvObjectManager::Instance();
  const std::string& prefabName = eq->eqSer.prefabName;
  // A name under four characters is not looked up among the pick-ups, and the item goes straight
  // to its template.
  if (!IsBlank(prefabName) && prefabName.size() >= 4) {
    EquipmentSystem* system = EquipmentSystem::Instance();
    if (class PickUpLoader* pickUps = system ? system->PickUpLoader.get() : nullptr) {
      try {
        for (std::size_t i = 0; i < pickUps->prefabsThings.size(); ++i) {
          GameObject* thing = pickUps->prefabsThings[i].get();
          // The first thing with the same name wins and ends the method, so the item does not also
          // get a template object. When none matches, the template below is used.
          if (!thing || thing->name() != prefabName) continue;
          // The two lists are matched by index; if the second is shorter, the creator is null.
          PickUpCreator* creator = i < pickUps->allPickupObj.size() ? pickUps->allPickupObj[i].get() : nullptr;
          pickUps->CreatePickUpObjSecondTime(creator, eq->virtualGO.get());
          if (env) env->AddObject(eq);
          return;
        }
      } catch (...) {
        // The item's node carries its name in the tree (type and id); an item without one is
        // known by its type alone.
        const GameObject* node = eq->virtualGO.get();
        Debug::Log(Format("name: {0} equipmentType: {1}", node ? node->name() : ToString(eq->equipmentType),
                          ToString(eq->equipmentType)));
        throw;
      }
    }
  }
  const Prefab* prefab = Resources::LoadPrefab(eq->prefabPath);
  if (!prefab) {
    WarnMissingTemplate(*eq);
    return;
  }
  GameObject* object = Instantiate(prefab, goContainer ? goContainer->transform() : nullptr);
  eq->gO = object;
  object->AddComponent<Equipment>()->equipment = eq;
  if (env) env->AddObject(eq);
  // A position of exactly zero means no saved place: the object stays where its template put it,
  // and the saved rotation is skipped as well.
  if (!(eq->eqSer.pos == Vector3(0, 0, 0))) {
    object->transform()->SetPosition(eq->eqSer.pos);
    object->transform()->SetEulerAngles(eq->eqSer.rot);
  }
  // Raised last, so listeners get a rival whose object is already linked, registered and placed.
  if (transferOverNetwork && eq->equipmentCategory == EquipmentCategory::NPC) onEquipmentGoInit.Invoke(eq);
}

GameObject* LoaderEquipment::CreateEquipment(const EquipmentPassport& pass, bool isActive, Transform* parent,
                                             bool transferOverNetwork) {
  auto item = std::make_shared<EquipmentPassport>(pass.Clone());
  // A new id keeps two items made from the same record apart.
  item->eqSer.id = NewGuid();
  item->eqSer.isActive = isActive;
  if (parent) {
    // `parentStr` is set only when the parent node carries an item; under a plain node the clone
    // keeps the value it came with.
    if (auto* holder = parent->gameObject()->GetComponent<Equipment>(); holder && holder->equipment)
      item->eqSer.parentStr = holder->equipment->eqSer.id;
  }
  // The new item is not added to `eqScene`. It is announced from here only with
  // `transferOverNetwork` on, and that announcement is what brings it to the autosave.
  return InstantiatePref(item, parent, transferOverNetwork);
}

GameObject* LoaderEquipment::CreateEquipmentByType(EquipmentType equipmentType, bool isActive, Transform* parent,
                                                   bool transferOverNetwork) {
  const PassportPtr record = FindRecord(equipmentType);
  return record ? CreateEquipment(*record, isActive, parent, transferOverNetwork) : nullptr;
}

void LoaderEquipment::UnLoadEquipment() {
  eqScene = {};
  if (goContainer) Destroy(goContainer.get());
  // The scene and person containers hang under this node and go with it. The real objects live
  // under their own root, which is why two trees are destroyed.
  if (virtualContainer) Destroy(virtualContainer.get());
  if (auto* env = EnvObjectManager::Instance()) {
    if (env->EnvObjects) env->EnvObjects->clear();
    env->scenePassports.clear();
  }
}
