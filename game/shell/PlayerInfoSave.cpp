/*
 * Turns the player's save and its small records into JSON objects and back, with each member
 * stored under its own name. The records list their members by hand in both directions, while
 * PlayerInfoSave takes its members from one macro list, LD_PLAYER_INFO_SAVE_FIELDS, so its names,
 * writing and reading cover the same fields. Text enters and leaves through FromJson and ToJson of
 * PlayerInfoSave; converting the single values is left to Read and WriteValue.
 */
#include "game/shell/PlayerInfoSave.h"

using save_json::Read;
using save_json::WriteValue;

// The member's name becomes the key, so renaming a member also changes the JSON it is stored in. A
// local j must be in scope.
#define LD_WRITE(name) j[#name] = WriteValue(name);
// Needs both j and the record r in scope, and must use the same member name as the write.
#define LD_READ(name) Read(j, #name, r.name);

SaveJson LevelData::ToJson() const {
  SaveJson j = SaveJson::object();
  LD_WRITE(Scene) LD_WRITE(Data) return j;
}
LevelData LevelData::FromJson(const SaveJson& j) {
  LevelData r;
  LD_READ(Scene) LD_READ(Data) return r;
}

SaveJson EquipmentPassSerr::ToJson() const {
  SaveJson j = SaveJson::object();
  LD_WRITE(equipmentType) LD_WRITE(state) return j;
}
EquipmentPassSerr EquipmentPassSerr::FromJson(const SaveJson& j) {
  EquipmentPassSerr r;
  LD_READ(equipmentType) LD_READ(state) return r;
}

SaveJson TutorialStepCount::ToJson() const {
  SaveJson j = SaveJson::object();
  LD_WRITE(step) LD_WRITE(count) LD_WRITE(isClaimed) return j;
}
TutorialStepCount TutorialStepCount::FromJson(const SaveJson& j) {
  TutorialStepCount r;
  LD_READ(step) LD_READ(count) LD_READ(isClaimed) return r;
}

SaveJson LocationMoney::ToJson() const {
  SaveJson j = SaveJson::object();
  LD_WRITE(location) LD_WRITE(spentGold) LD_WRITE(spentPearl) LD_WRITE(earn) LD_WRITE(duration) return j;
}
LocationMoney LocationMoney::FromJson(const SaveJson& j) {
  LocationMoney r;
  LD_READ(location) LD_READ(spentGold) LD_READ(spentPearl) LD_READ(earn) LD_READ(duration) return r;
}

SaveJson PlayersUpgrades::ToJson() const {
  SaveJson j = SaveJson::object();
  LD_WRITE(paramKey) LD_WRITE(paramValue) return j;
}
PlayersUpgrades PlayersUpgrades::FromJson(const SaveJson& j) {
  PlayersUpgrades r;
  LD_READ(paramKey) LD_READ(paramValue) return r;
}

SaveJson EqTypeSerialized::ToJson() const {
  SaveJson j = SaveJson::object();
  LD_WRITE(paramKey) LD_WRITE(paramValue) return j;
}
EqTypeSerialized EqTypeSerialized::FromJson(const SaveJson& j) {
  EqTypeSerialized r;
  LD_READ(paramKey) LD_READ(paramValue) return r;
}

const std::vector<std::string>& PlayerInfoSave::FieldNames() {
  static const std::vector<std::string> names = {
#define LD_NAME(type, name) #name,
      LD_PLAYER_INFO_SAVE_FIELDS(LD_NAME)
#undef LD_NAME
  };
  return names;
}

SaveJson PlayerInfoSave::ToJsonObject() const {
  SaveJson j = SaveJson::object();
#define LD_W(type, name) j[#name] = WriteValue(name);
  LD_PLAYER_INFO_SAVE_FIELDS(LD_W)
#undef LD_W
  return j;
}

std::string PlayerInfoSave::ToJson() const {
  // Texts that are not valid UTF-8 (a name typed on a strange keyboard) are mended, never refused.
  return ToJsonObject().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<PlayerInfoSave> PlayerInfoSave::FromJson(const std::string& text) {
  // The false turns parse exceptions off: broken text gives a discarded value, while a valid array
  // such as [1,2] is stopped by the object test, and both end as nullopt.
  SaveJson j = SaveJson::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  PlayerInfoSave r;
#define LD_R(type, name) Read(j, #name, r.name);
  LD_PLAYER_INFO_SAVE_FIELDS(LD_R)
#undef LD_R
  return r;
}
