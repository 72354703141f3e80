#include "game/catalogue/OwnedItemsFormat.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>

#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;

void AppendString(std::string& out, std::string_view s) {
  out += '"';
  for (char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void AppendFloat(std::string& out, float v) {
  // The shortest text that reads back as the same float; the file cannot hold NaN or infinity.
  if (!std::isfinite(v)) v = 0.0f;
  fmt::format_to(std::back_inserter(out), "{}", v);
}

void AppendVec(std::string& out, const Vector3& v) {
  out += "{\"x\":";
  AppendFloat(out, v.x);
  out += ",\"y\":";
  AppendFloat(out, v.y);
  out += ",\"z\":";
  AppendFloat(out, v.z);
  out += '}';
}

const char* Bool(bool b) { return b ? "true" : "false"; }

bool ReadRow(const json& j, EquipmentPassSer& row, std::string* error) {
  if (!j.is_object()) {
    if (error) *error = "a row is not an object";
    return false;
  }
  try {
    if (auto it = j.find("equipmentType"); it != j.end() && !it->is_null()) row.equipmentType = it->get<std::int32_t>();
    if (auto it = j.find("id"); it != j.end() && !it->is_null()) row.id = it->get<std::string>();
    if (auto it = j.find("scene"); it != j.end() && !it->is_null())
      row.scene = static_cast<SceneNames>(it->get<std::int32_t>());
    if (auto it = j.find("isPlayerOwn"); it != j.end() && !it->is_null()) row.isPlayerOwn = it->get<bool>();
  } catch (const json::exception& e) {
    if (error) *error = e.what();
    return false;
  }
  // A row without a state keeps the defaults rather than an empty reference.
  if (auto it = j.find("eqSer"); it != j.end() && !it->is_null())
    return EqPassSerializable::FromJson(*it, row.eqSer, error);
  return true;
}

}  // namespace

std::optional<EquipPassStruct> EquipPassStruct::Parse(std::string_view text, std::string* error) {
  EquipPassStruct out;
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return out;
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    if (error) *error = "not valid JSON";
    return std::nullopt;
  }
  if (document.is_null()) return out;
  if (!document.is_object()) {
    if (error) *error = "not an object";
    return std::nullopt;
  }
  auto objects = document.find("objects");
  if (objects == document.end() || objects->is_null()) return out;
  if (!objects->is_array()) {
    if (error) *error = "objects is not a list";
    return std::nullopt;
  }
  out.objects.reserve(objects->size());
  for (const auto& j : *objects) {
    EquipmentPassSer row;
    if (!ReadRow(j, row, error)) return std::nullopt;
    out.objects.push_back(std::move(row));
  }
  return out;
}

void AppendOwnedItemRow(std::string& out, EquipmentType type, std::string_view id, SceneNames scene,
                        bool isPlayerOwn, const EqPassSerializable& s) {
  fmt::format_to(std::back_inserter(out), "{{\"equipmentType\":{},\"id\":", static_cast<std::int32_t>(type));
  AppendString(out, id);
  fmt::format_to(std::back_inserter(out), ",\"scene\":{},\"isPlayerOwn\":{},\"eqSer\":{{\"id\":",
                 static_cast<std::int32_t>(scene), Bool(isPlayerOwn));
  AppendString(out, s.id);
  fmt::format_to(std::back_inserter(out), ",\"healthAmount\":{},\"maxHealth\":{},\"order\":{},\"num\":{},\"playerName\":",
                 s.healthAmount, s.maxHealth, s.order, s.num);
  AppendString(out, s.playerName);
  out += ",\"prefabName\":";
  AppendString(out, s.prefabName);
  fmt::format_to(std::back_inserter(out), ",\"amount\":{},\"parentStr\":", s.amount);
  AppendString(out, s.parentStr);
  fmt::format_to(std::back_inserter(out), ",\"capacity\":{},\"state\":{},\"playerRating\":", s.capacity,
                 static_cast<std::int32_t>(s.state));
  AppendFloat(out, s.playerRating);
  fmt::format_to(std::back_inserter(out), ",\"isActive\":{},\"isDead\":{},\"isLocked\":{},\"pos\":", Bool(s.isActive),
                 Bool(s.isDead), Bool(s.isLocked));
  AppendVec(out, s.pos);
  out += ",\"rot\":";
  AppendVec(out, s.rot);
  out += "}}";
}
