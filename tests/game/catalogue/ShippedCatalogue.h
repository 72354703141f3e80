/*
 * Parses the JSON in the source tree's assets once per process and shares the result with tests as
 * a const object. The first call to Get runs Load, which collects and sorts the paths, appends the
 * records file by file and then fills the two tables. A file that can't be read is reported as a
 * test failure and skipped, so the failure shows up in whichever test calls Get first.
 */
#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/catalogue/EquipmentPassport.h"
#include "game/catalogue/ParamsTables.h"

// The shipped catalogue as the game loads it: every file under Passports in path order, each
// file's records in array order, and the two level tables.
struct ShippedCatalogue {
  std::vector<std::filesystem::path> files;
  std::vector<EquipmentPassport> records;
  /// For each record, the file it came from.
  std::vector<std::filesystem::path> origin;
  ParamsData params;
  SpeargunsData guns;

  static std::filesystem::path AssetsRoot() { return std::filesystem::path(LD_SOURCE_DIR) / "assets"; }

  static const ShippedCatalogue& Get() {
    static const ShippedCatalogue catalogue = Load();
    return catalogue;
  }

  // Among several records of one type the earliest in load order wins, and null means there is
  // none. The pointer refers into records, so it is good only as long as this catalogue is.
  const EquipmentPassport* FirstOfType(EquipmentType type) const {
    for (const auto& r : records)
      if (r.equipmentType == type) return &r;
    return nullptr;
  }

  std::vector<const EquipmentPassport*> OfCategory(EquipmentCategory category) const {
    std::vector<const EquipmentPassport*> out;
    for (const auto& r : records)
      if (r.equipmentCategory == category) out.push_back(&r);
    return out;
  }

 private:
  static ShippedCatalogue Load() {
    ShippedCatalogue c;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetsRoot() / "Passports"))
      if (entry.is_regular_file() && entry.path().extension() == ".json") c.files.push_back(entry.path());
    // Directory iteration has no guaranteed order; sorting makes positions in records repeatable,
    // which index-by-index comparisons with the loader rely on.
    std::sort(c.files.begin(), c.files.end());
    for (const auto& file : c.files) {
      std::ifstream in(file);
      // With exceptions turned off, bad text gives a discarded value instead of a throw, so the
      // remaining files are still read.
      nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
      const std::size_t before = c.records.size();
      auto read = EquipmentPassport::ListFromJson(document);
      if (document.is_discarded() || !read)
        ADD_FAILURE() << file << ": " << (document.is_discarded() ? "not valid JSON" : read.error());
      else
        c.records.insert(c.records.end(), read->begin(), read->end());
      // Keeps origin parallel to records: if 10 records became 13, the file is added 3 times, and
      // a rejected file adds nothing.
      c.origin.insert(c.origin.end(), c.records.size() - before, file);
    }
    EXPECT_TRUE(LoadParamsFromJson(ReadTextResource(AssetsRoot(), "paramsData"), "paramsData", c.params));
    EXPECT_TRUE(LoadParamsFromJson(ReadTextResource(AssetsRoot(), "SpeargunsData"), "SpeargunsData", c.guns));
    return c;
  }
};
