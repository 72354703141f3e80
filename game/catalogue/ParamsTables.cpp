/*
 * Answers questions about upgrade levels and fills the level tables from JSON text. Both
 * LoadParamsFromJson overloads go through Load, which parses the text, has ConvertFromSerializable
 * build a separate map and moves that into the caller's table as its last step. The level queries
 * rest on the LevelTable lookups, which give 0 for missing data, so they also work on an empty
 * table.
 */
#include "game/catalogue/ParamsTables.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/JsonRead.h"

// A row without a startVal column also ends the table, because the lookup gives 0 for it. Level 0
// is exempt, so a parameter may start from the value 0.
bool ParamsData::IsEnd(EquipmentParams key, int level) const {
  if (level < 0) return false;
  if (level >= LevelCount(key)) return true;
  return level > 0 && GetParam(key, ParamType::startVal, level) == 0.0f;
}

// With startVal 10, 20, 0 in three rows, level 1 passes and level 2 is the end, so the result is
// 1. Without rows the loop is skipped and 0 - 1 gives -1, which makes CanUpgrade false at any
// level.
int ParamsData::MaxLevel(EquipmentParams key) const {
  const int count = LevelCount(key);
  for (int level = 1; level < count; ++level)
    if (IsEnd(key, level)) return level - 1;
  return count - 1;
}

bool ParamsData::CanUpgrade(EquipmentParams key, int level) const {
  return level >= 0 && level < MaxLevel(key);
}

// The level is not checked here: outside the rows all four numbers are 0, so a price of 0 does not
// show that an upgrade exists.
ParamsData::Upgrade ParamsData::UpgradeFrom(EquipmentParams key, int level) const {
  return Upgrade{GetParam(key, ParamType::startVal, level), GetParam(key, ParamType::nextVal, level),
                 GetParam(key, ParamType::goldPrice, level), GetParam(key, ParamType::pearlPrice, level)};
}

int SpeargunsData::OfferedLevel(EquipmentType gun, int level, bool owned) const {
  if (!owned) return 0;
  // With three rows, level 1 offers 2, while level 2 stays at 2 because 3 < 3 fails.
  return level + 1 < LevelCount(gun) ? level + 1 : level;
}

namespace {

using json = nlohmann::json;

// The table's text is read in two steps, as the data is shaped: the outer keys must all be
// members (one bad key spoils the table), while a bad column only loses that column.
template <typename Outer, typename Inner>
std::map<Outer, std::vector<std::map<Inner, float>>> ConvertFromSerializable(const json& dictionary) {
  if (!dictionary.is_object()) throw std::runtime_error("paramDictionary is not an object");
  std::map<Outer, std::vector<std::map<Inner, float>>> table;
  for (auto entry = dictionary.begin(); entry != dictionary.end(); ++entry) {
    Outer key;
    if (!TryParse(entry.key(), key))
      throw std::runtime_error(fmt::format("'{}' is no {} name", entry.key(), EnumTypeName(Outer{})));
    if (!entry->is_array())
      throw std::runtime_error(fmt::format("the levels of {} are not a list", entry.key()));
    std::vector<std::map<Inner, float>> rows;
    for (const json& level : *entry) {
      if (!level.is_object())
        throw std::runtime_error(fmt::format("a level of {} is not an object", entry.key()));
      std::map<Inner, float> row;
      for (auto cell = level.begin(); cell != level.end(); ++cell) {
        // This test runs before the column name is parsed, so text under an unknown column still
        // fails the whole table, while a number there only loses its cell.
        if (!cell->is_number())
          throw std::runtime_error(fmt::format("{} of {} is not a number", cell.key(), entry.key()));
        Inner column;
        if (!TryParseNameOrNumber(cell.key(), column)) {
          Debug::LogError(fmt::format("Не удалось преобразовать {} в {}", cell.key(), EnumTypeName(Inner{})));
          continue;
        }
        const auto value = json_read::Float(*cell);
        if (!value) throw std::runtime_error(fmt::format("{} of {} is beyond the float range", cell.key(), entry.key()));
        row[column] = *value;
      }
      // An empty level object still adds a row, since a level is its position in the list.
      rows.push_back(std::move(row));
    }
    table[key] = std::move(rows);
  }
  return table;
}

template <typename Table>
bool Load(std::optional<std::string_view> text, std::string_view path, Table& table) {
  using Outer = typename decltype(table.paramDictionary)::key_type;
  using Inner = typename decltype(table.paramDictionary)::mapped_type::value_type::key_type;
  if (!text) {
    Debug::LogError(fmt::format("Файл {}.json не найден в папке Resources.", path));
    return false;
  }
  try {
    const json document = json::parse(text->begin(), text->end());
    if (document.is_null()) return false;
    if (!document.is_object()) throw std::runtime_error("the table is not an object");
    auto dictionary = document.find("paramDictionary");
    // A shape without the member reads as an empty table, as a freshly built one would be.
    auto converted = dictionary == document.end() ? decltype(table.paramDictionary){}
                                                  : ConvertFromSerializable<Outer, Inner>(*dictionary);
    table.paramDictionary = std::move(converted);
    return true;
  } catch (const std::exception& e) {
    // Parser errors land here too, as nlohmann's exceptions derive from std::exception.
    Debug::LogError(fmt::format("Ошибка при загрузке файла {}: {}", path, e.what()));
    return false;
  }
}

}  // namespace

bool LoadParamsFromJson(std::optional<std::string_view> text, std::string_view path, ParamsData& table) {
  return Load(text, path, table);
}

bool LoadParamsFromJson(std::optional<std::string_view> text, std::string_view path, SpeargunsData& table) {
  return Load(text, path, table);
}

std::optional<std::string> ReadTextResource(const std::filesystem::path& root, std::string_view path) {
  std::ifstream in(root / (std::string(path) + ".json"), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  // An empty file gives an empty string, not none, so Load reports a parse error rather than a
  // missing resource.
  content << in.rdbuf();
  return content.str();
}
