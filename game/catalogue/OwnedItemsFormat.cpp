/*
 * Writes and reads the JSON text of the owned items. Writing appends straight to a string in a
 * fixed field order, with an overload choosing the form of each state field. Reading checks the
 * text as a whole and then takes each row by itself: damage to the whole fails the call, while a
 * damaged row is set aside with its reason. Row members that are missing or null keep their
 * defaults.
 */
#include "game/catalogue/OwnedItemsFormat.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

namespace {

using json = nlohmann::json;

void AppendString(std::string& out, std::string_view s) {
  out += '"';
  // The bytes that need no escape are copied in runs: every save writes every id and name again.
  std::size_t run = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    // Bytes from 0x80 up, as in UTF-8 text, pass through unchanged. Without the cast they would be
    // negative where `char` is signed and would be escaped as control characters.
    if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) continue;
    // For the text a, newline, b: at index 1 the run "a" is copied and `run` becomes 2, then the
    // escape is written; the append after the loop adds "b".
    out.append(s, run, i - run);
    run = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned char>(c));
    }
  }
  out.append(s, run);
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

// The field's declared type picks the overload, so a new kind of field needs its own; a `const
// char*` would convert to bool and be written as true or false.
void AppendMember(std::string& out, const std::string& v) { AppendString(out, v); }
void AppendMember(std::string& out, std::int32_t v) { fmt::format_to(std::back_inserter(out), "{}", v); }
void AppendMember(std::string& out, EquipmentState v) { AppendMember(out, static_cast<std::int32_t>(v)); }
void AppendMember(std::string& out, float v) { AppendFloat(out, v); }
void AppendMember(std::string& out, bool v) { out += v ? "true" : "false"; }
void AppendMember(std::string& out, const Vector3& v) { AppendVec(out, v); }

// A row that cannot be read is refused alone, so one damaged row never costs the others.
Result<EquipmentPassSer> ReadRow(const json& j) {
  if (!j.is_object()) return Failure{"a row is not an object"};
  EquipmentPassSer row;
  if (auto it = j.find("equipmentType"); it != j.end() && !it->is_null()) {
    const auto n = json_read::Integer<std::int32_t>(*it);
    if (!n) return Failure{"equipmentType must be a 32-bit integer"};
    // Kept as a plain number, since it may name no known type; the loader checks it before
    // casting.
    row.equipmentType = *n;
  }
  if (auto it = j.find("id"); it != j.end() && !it->is_null()) {
    if (!it->is_string()) return Failure{"id must be a string"};
    row.id = it->get<std::string>();
  }
  if (auto it = j.find("scene"); it != j.end() && !it->is_null()) {
    const auto n = json_read::Integer<std::int32_t>(*it);
    if (!n) return Failure{"scene must be a 32-bit integer"};
    // The number is not checked here. The loader compares it with the current level, so a row with
    // an unknown scene loads only when the diver owns it.
    row.scene = static_cast<SceneNames>(*n);
  }
  if (auto it = j.find("isPlayerOwn"); it != j.end() && !it->is_null()) {
    if (!it->is_boolean()) return Failure{"isPlayerOwn must be true or false"};
    row.isPlayerOwn = it->get<bool>();
  }
  // A row without a state keeps the defaults rather than an empty reference.
  if (auto it = j.find("eqSer"); it != j.end() && !it->is_null()) {
    auto state = EqPassSerializable::FromJson(*it);
    if (!state) return Failure{state.error()};
    row.eqSer = std::move(*state);
  }
  return row;
}

}  // namespace

Result<EquipPassStruct> EquipPassStruct::Parse(std::string_view text) {
  EquipPassStruct out;
  // Blank text is a valid empty inventory, not damage, so the loader does not put it aside or log
  // an error.
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return out;
  // A row nests three levels deep; a deeper text is damage and must not reach the recursive writer.
  if (json_read::NestingDepth(text) > 16) return Failure{"nested too deeply"};
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) return Failure{"not valid JSON"};
  if (document.is_null()) return out;
  if (!document.is_object()) return Failure{"not an object"};
  auto objects = document.find("objects");
  if (objects == document.end() || objects->is_null()) return out;
  if (!objects->is_array()) return Failure{"objects is not a list"};
  out.objects.reserve(objects->size());
  for (const auto& j : *objects) {
    // Readable rows keep their order. If the second of three is damaged, `objects` holds the first
    // and third, and `badRows` holds the second's text and reason.
    auto row = ReadRow(j);
    if (row) out.objects.push_back(std::move(*row));
    else out.badRows.push_back({j.dump(-1, ' ', false, json::error_handler_t::replace), row.error()});
  }
  return out;
}

// Writes one row object and nothing around it; the enclosing list and the commas between rows are
// left to the caller.
void AppendOwnedItemRow(std::string& out, EquipmentType type, std::string_view id, SceneNames scene,
                        bool isPlayerOwn, const EqPassSerializable& s) {
  // In a format string a doubled brace stands for one, so these two calls open the row and its
  // state. The closing text at the end is appended unformatted, and its two braces close both.
  fmt::format_to(std::back_inserter(out), "{{\"equipmentType\":{},\"id\":", static_cast<std::int32_t>(type));
  AppendString(out, id);
  fmt::format_to(std::back_inserter(out), ",\"scene\":{},\"isPlayerOwn\":{},\"eqSer\":{{",
                 static_cast<std::int32_t>(scene), isPlayerOwn ? "true" : "false");
  const char* separator = "";
// The field's name in the code becomes its key in the save, so renaming a field changes the saved
// form. The separator starts empty and turns into a comma after the first field.
#define LD_APPEND(kind, type, name, init) \
  out += separator;                       \
  out += "\"" #name "\":";                \
  AppendMember(out, s.name);              \
  separator = ",";
  LD_EQ_PASS_SERIALIZABLE_FIELDS(LD_APPEND)
#undef LD_APPEND
  out += "}}";
}
