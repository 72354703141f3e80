#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/profile/EquipmentEnums.h"

/// One shipped level table: for every outer key, one row per level (level 0 first), each row
/// mapping inner keys to numbers. "paramsData" is keyed by diver parameter with `ParamType`
/// columns; "SpeargunsData" by speargun type with `EquipmentParams` columns.
template <typename Outer, typename Inner>
class LevelTable {
 public:
  using Row = std::map<Inner, float>;
  using Rows = std::vector<Row>;

  /// Every key's rows.
  std::map<Outer, Rows> paramDictionary;

  /// The rows of a key, or none.
  const Rows* Find(Outer key) const {
    auto it = paramDictionary.find(key);
    return it == paramDictionary.end() ? nullptr : &it->second;
  }
  /// The row of a key at a level, or none for a missing key or a level outside its rows.
  const Row* RowAt(Outer key, int level) const {
    const Rows* rows = Find(key);
    if (!rows || level < 0 || level >= static_cast<int>(rows->size())) return nullptr;
    return &(*rows)[static_cast<std::size_t>(level)];
  }
  /// A column's value at a level; 0 for a missing key, level or column.
  float Get(Outer key, Inner column, int level) const {
    const Row* row = RowAt(key, level);
    if (!row) return 0.0f;
    auto it = row->find(column);
    return it == row->end() ? 0.0f : it->second;
  }
  /// How many rows the key has.
  int LevelCount(Outer key) const {
    const Rows* rows = Find(key);
    return rows ? static_cast<int>(rows->size()) : 0;
  }
};

/// The diver's upgrade table "paramsData".
class ParamsData : public LevelTable<EquipmentParams, ParamType> {
 public:
  /// What the upgrade from one level costs and gives.
  struct Upgrade {
    float value = 0;      ///< the parameter's value at the level ("startVal")
    float nextValue = 0;  ///< its value one level higher ("nextVal")
    float goldPrice = 0;
    float pearlPrice = 0;
  };

  /// The column's value at a level; 0 for a missing parameter, level or column.
  float GetParam(EquipmentParams key, ParamType column, int level) const { return Get(key, column, level); }
  /// True when the level is the end of the parameter's table: a level above 0 whose "startVal" is
  /// 0, or a level past its rows.
  bool IsEnd(EquipmentParams key, int level) const;
  /// The highest level that still has a value: the row before the end marker (or the last row).
  /// -1 when the parameter has no rows.
  int MaxLevel(EquipmentParams key) const;
  /// True when a diver at this level can buy one more level that still has a value.
  bool CanUpgrade(EquipmentParams key, int level) const;
  /// Price and values of the upgrade from this level.
  Upgrade UpgradeFrom(EquipmentParams key, int level) const;
};

/// The speargun level table "SpeargunsData".
class SpeargunsData : public LevelTable<EquipmentType, EquipmentParams> {
 public:
  /// The level offered to a player who stands at `level` with a gun he owns: the next row while
  /// there is one, else the last; row 0 when he does not own the gun.
  int OfferedLevel(EquipmentType gun, int level, bool owned) const;
  /// True when the gun is at its last row (a one-row gun is always there).
  bool IsAtMaxLevel(EquipmentType gun, int level) const { return level >= LevelCount(gun) - 1; }
};

/// Fills a table from its JSON text, writing the game's error lines: `text` none is a missing
/// resource ("Файл {path}.json не найден в папке Resources."); unreadable JSON or a bad key
/// of the outer level fails the whole table ("Ошибка при загрузке файла {path}: {reason}") and
/// leaves it untouched; a bad column name is skipped with "Не удалось преобразовать {name} в
/// {type}". A JSON null changes nothing and writes nothing. True when the table was replaced.
bool LoadParamsFromJson(std::optional<std::string_view> text, std::string_view path, ParamsData& table);
bool LoadParamsFromJson(std::optional<std::string_view> text, std::string_view path, SpeargunsData& table);

/// Reads the text resource `<root>/<path>.json` from disk, or none when it is missing.
std::optional<std::string> ReadTextResource(const std::filesystem::path& root, std::string_view path);
