#include "game/shell/profile/PlayerInfoSave.h"

#include "engine/core/JsonText.h"

using save_json::Read;
using save_json::WriteValue;

// Each nested record reads and writes its fields, in declaration order, from one list.
#define LD_RECORD_JSON(Record, FIELDS)              \
  SaveJson Record::ToJson() const {                 \
    SaveJson j = SaveJson::object();                \
    FIELDS(LD_WRITE_FIELD)                          \
    return j;                                       \
  }                                                 \
  Record Record::FromJson(const SaveJson& j) {      \
    Record r;                                       \
    FIELDS(LD_READ_FIELD)                           \
    return r;                                       \
  }
#define LD_WRITE_FIELD(name) j[#name] = WriteValue(name);
#define LD_READ_FIELD(name) Read(j, #name, r.name);

#define LD_LEVEL_DATA(X) X(Scene) X(Data)
#define LD_EQUIPMENT_PASS_SERR(X) X(equipmentType) X(state)
#define LD_TUTORIAL_STEP_COUNT(X) X(step) X(count) X(isClaimed)
#define LD_LOCATION_MONEY(X) X(location) X(spentGold) X(spentPearl) X(earn) X(duration)
#define LD_KEY_VALUE(X) X(paramKey) X(paramValue)

LD_RECORD_JSON(LevelData, LD_LEVEL_DATA)
LD_RECORD_JSON(EquipmentPassSerr, LD_EQUIPMENT_PASS_SERR)
LD_RECORD_JSON(TutorialStepCount, LD_TUTORIAL_STEP_COUNT)
LD_RECORD_JSON(LocationMoney, LD_LOCATION_MONEY)
LD_RECORD_JSON(PlayersUpgrades, LD_KEY_VALUE)
LD_RECORD_JSON(EqTypeSerialized, LD_KEY_VALUE)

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
  return DumpJson(ToJsonObject());
}

std::optional<PlayerInfoSave> PlayerInfoSave::FromJson(const std::string& text) {
  SaveJson j = SaveJson::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  PlayerInfoSave r;
#define LD_R(type, name) Read(j, #name, r.name);
  LD_PLAYER_INFO_SAVE_FIELDS(LD_R)
#undef LD_R
  return r;
}
