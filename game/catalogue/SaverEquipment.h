#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"
#include "game/shell/profile/PlayerInfoSave.h"

class LoaderEquipment;
class Transform;

/// Keeps one save row per item met since start-up and writes the rows of the diver's items into
/// the profile's `PlayersData`.
class SaverEquipment : public Component {
 public:
  /// One row of the running set; it refers to the live item, so a write shows its current state.
  struct Row {
    EquipmentType equipmentType = EquipmentType::None;
    /// The id the row was made with; never updated afterwards.
    std::string id;
    SceneNames scene = SceneNames::Level1;
    bool isPlayerOwn = false;
    PassportPtr item;
  };

  Ref<LoaderEquipment> _controller;
  /// Every node met by the last full pass, with whether it is the diver's.
  std::vector<std::pair<Ref<GameObject>, bool>> GOequipOnSceneFlag;
  /// The ids met in the current full pass.
  std::unordered_set<std::string> saveID;
  /// Raised at the start of each full pass.
  static inline Event<> saveStructure;
  /// The running set of rows; never cleared.
  std::vector<Row> structure;

  void OnStart(LoaderEquipment* loader);
  /// The full save pass over the level's tree and the diver's tree; writes once.
  void SaveEquipmentFromScene();
  /// Adds or updates the row of one item; writes when `saveStructure` is true.
  void EquipmentChanged(const PassportPtr& pass, bool saveStructure, bool isPlayerOwn);
  /// Removes the row of a destroyed item and writes.
  void DeleteItem(const PassportPtr& pass);
  /// Removes the row of an item that is not the diver's, without writing.
  void ForgetRow(const std::string& id);
  /// Writes the diver's rows into the profile.
  void SaveStruct();
  /// The text `SaveStruct` stores.
  std::string BuildText() const;

  bool wantsFrameCalls() const override { return false; }

 private:
  Row* FindRow(const std::string& id);
  /// Position of each row in `structure` by id, so that a change finds its row at once.
  std::unordered_map<std::string, std::size_t> rowIndex_;
  /// The text last written for a row, with what it was written from: a row that did not change since
  /// is not written again. `pass` is the last BuildText that used it.
  struct WrittenRow {
    EquipmentType equipmentType = EquipmentType::None;
    SceneNames scene = SceneNames::Level1;
    bool isPlayerOwn = false;
    EqPassSerializable eqSer;
    std::string text;
    std::uint64_t pass = 0;
  };
  mutable std::unordered_map<std::string, WrittenRow> written_;
  mutable std::uint64_t pass_ = 0;
  void RecursiveSaveTree(Transform* node, bool isPlayerOwn, const std::string& parentId);
  void SetID(EquipmentPassport& item);
};
