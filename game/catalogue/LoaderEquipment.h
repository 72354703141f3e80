#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"
#include "game/catalogue/OwnedItemsFormat.h"

class Transform;

/// Holds the catalogue, reads the owned items of the profile when a level loads, builds one tree
/// node per item and, where needed, a real object from the record's template. It is the one place
/// where new items are made (`CreateEquipment`).
class LoaderEquipment : public Component {
 public:
  /// Where an owned-items text or row goes when it cannot be read, so that the next save does not
  /// destroy what a player (or support) might still recover.
  static constexpr const char* kUnreadableOwnedItemsKey = "PlayersData.bad";
  /// The catalogue's files; one that is missing is named in an error line.
  static const std::vector<std::string>& CatalogueFiles();

  /// The catalogue: every record, in catalogue order.
  std::vector<PassportPtr> eqRes;
  /// The items loaded for this level: the saved items kept, plus the containers created by type.
  std::vector<PassportPtr> eqScene;
  /// "VirtualContainers", root of the item trees.
  Ref<GameObject> virtualContainer;
  /// "SceneContainer", the node of the level's `Scene` item.
  Ref<GameObject> sceneContainer;
  /// "GOContainer", root of the real objects.
  Ref<GameObject> goContainer;
  /// "NetPersonContainer", parent of the diver's `Person` node.
  Ref<GameObject> netPersContainer;
  /// "virtualPref", the node template: an empty object with one item component.
  Ref<GameObject> virtualPref;
  /// A new node was built with the announcement on.
  static inline Event<PassportPtr> onEquipmentInit;
  /// A rival diver's real object was built with the announcement on.
  static inline Event<PassportPtr> onEquipmentGoInit;
  /// The level's `Scene` item.
  PassportPtr scene;
  /// The diver's saved rows that this catalogue cannot make into items (their record is missing,
  /// or they hang under such a row): written back unchanged by every save until the record is back.
  std::vector<EquipmentPassSer> keptRows;
  /// The catalogue is loaded.
  bool isLoaded1 = false;
  bool isLoaded2 = false;

  /// Loads every record under "Passports", files in path order, records in file order.
  void LoadFromResources();
  /// Reads the level's saved items, migrates them once, appends them to `eqScene` and creates the
  /// containers.
  void LoadMainPassFromPrefs();
  /// The items read from the profile, in row order.
  std::vector<PassportPtr> LoadPlayerPrefsEquipment();
  /// The one-time migration of a profile's items.
  void RenewPassStruct(std::vector<PassportPtr>& passList);
  /// Creates the container objects and the `Scene` item.
  void CreateContainers();
  /// The first item of the type in `eqScene`, or a new one from the catalogue (appended to it);
  /// none when the catalogue has no record of the type.
  PassportPtr LoadOrCreateEquip(EquipmentType type);
  /// The `Person` item, all its descendants and, when it has none, a `Pocket` hung under it.
  std::vector<PassportPtr> GetPersonEquipment();
  /// Walks `range` from `parent` (none: the roots) depth first. With `instatiateGO` it builds the
  /// nodes and returns nothing; otherwise it returns the items met, in pre-order. Each item is met
  /// once and each id's children are listed once, so a damaged save cannot make it walk forever;
  /// the walk keeps its own stack and indexes the children once, so a chain of any depth costs
  /// time in proportion to its length.
  std::vector<PassportPtr> LoadObjects(const PassportPtr& parent, bool instatiateGO,
                                       const std::vector<PassportPtr>& range, bool transferOverNetwork);
  /// Builds the node of an item under `parent` and returns it.
  GameObject* InstantiatePref(const PassportPtr& eq, Transform* parent, bool transferOverNetwork);
  /// True when the item gets a real object: not on the lakes map, active, with a template.
  bool NeedsRealObject(const EquipmentPassport& eq) const;
  /// Gives the item its real object: a pick-up object of its `prefabName`, or its template.
  void CreateRealObject(const PassportPtr& eq, bool transferOverNetwork);
  /// Makes a new item from a record: a clone with a new id and `isActive`, under `parent`'s item
  /// when it has one; returns its node.
  GameObject* CreateEquipment(const EquipmentPassport& pass, bool isActive, Transform* parent,
                              bool transferOverNetwork);
  /// `CreateEquipment` on the first record of the type; none when the catalogue has none.
  GameObject* CreateEquipmentByType(EquipmentType equipmentType, bool isActive, Transform* parent,
                                    bool transferOverNetwork);
  /// Empties the level's items and the registry and destroys the trees and the real objects.
  void UnLoadEquipment();

  /// The first record of the type in catalogue order, or none.
  PassportPtr FindRecord(EquipmentType type) const;
  /// The first record of the category in catalogue order, or none.
  PassportPtr FindRecordOfCategory(EquipmentCategory category) const;

  bool wantsFrameCalls() const override { return false; }
};
