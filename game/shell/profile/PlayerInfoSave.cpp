#include "game/shell/profile/PlayerInfoSave.h"

#include <algorithm>
#include <string_view>
#include <type_traits>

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
  bool Record::FromJson(const SaveReadJson& j, Record& r) { \
    bool good = true;                               \
    FIELDS(LD_READ_FIELD)                           \
    return good;                                    \
  }
#define LD_WRITE_FIELD(name) j[#name] = WriteValue(name);
#define LD_READ_FIELD(name) good = Read(j, #name, r.name) && good;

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

namespace {

template <class T>
void AppendField(std::string& out, const T& field, JsonStringCache* cache) {
  if constexpr (std::is_same_v<T, std::string>) {
    if (cache) {
      cache->Append(out, field);
    } else {
      AppendJsonString(out, field);
    }
  } else {
    out += DumpJson(WriteValue(field));
  }
}

}  // namespace

std::string PlayerInfoSave::ToJson() const {
  // Every change of the profile writes it whole, and most of it is the owned-items text, which changes
  // by a row or two at a time: only the changed stretch of it is escaped again. Written field by field
  // as the compact dump of ToJsonObject writes them; texts that are not valid UTF-8 (a name typed on a
  // strange keyboard) are mended, never refused.
  thread_local JsonStringCache ownedItems;
  std::string out;
  out.reserve(PlayersData.size() + PlayersData.size() / 4 + 4096);
  out += '{';
  const char* separator = "";
#define LD_W(type, name) \
  out += separator;      \
  separator = ",";       \
  out += "\"" #name "\":"; \
  AppendField(out, name, std::string_view(#name) == "PlayersData" ? &ownedItems : nullptr);
  LD_PLAYER_INFO_SAVE_FIELDS(LD_W)
#undef LD_W
  out += '}';
  return out;
}

Result<PlayerInfoSave> PlayerInfoSave::FromJson(const std::string& text, std::vector<std::string>* badFields) {
  // The record nests three levels at most; a deeper text is damage, refused before it is parsed.
  if (json_read::NestingDepth(text) > 16) return Failure{"the profile nests too deeply"};
  SaveReadJson j = SaveReadJson::parse(text, nullptr, false);
  // A character that is no text (a broken byte, half a surrogate pair) costs only that character;
  // its field counts as bad, so the original text is kept aside.
  const std::optional<std::string> mended = j.is_discarded() ? json_read::MendText(text) : std::nullopt;
  if (mended) j = SaveReadJson::parse(*mended, nullptr, false);
  if (j.is_discarded()) return Failure{"the profile is not valid JSON"};
  if (!j.is_object()) return Failure{"the profile is not a JSON object"};
  PlayerInfoSave r;
  std::vector<std::string> bad;
  auto field = [&](const char* name, auto& value) {
    auto it = j.find(name);
    const bool mendedHere = mended && it != j.end() && it->dump().find("\xEF\xBF\xBD") != std::string::npos;
    if (it == j.end() || !save_json::ReadValue(*it, value) || mendedHere) bad.emplace_back(name);
  };
#define LD_R(type, name) field(#name, r.name);
  LD_PLAYER_INFO_SAVE_FIELDS(LD_R)
#undef LD_R
  // Only a new player's record says false here; whatever else stands there, the player has played.
  if (std::find(bad.begin(), bad.end(), "isNotFirstStart") != bad.end()) r.isNotFirstStart = true;
  if (badFields) *badFields = std::move(bad);
  return r;
}
