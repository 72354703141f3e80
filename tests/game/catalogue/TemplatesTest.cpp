#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "ShippedCatalogue.h"
#include "engine/scene/Prefab.h"

// Records name their templates by resource path; the templates themselves come with the parts of
// the game that spawn them. This lists the ones no part has registered yet, so the gap stays visible.
TEST(CatalogueTemplates, NamesAreResourcePathsAndTheUnregisteredOnesAreListed) {
  std::map<std::string, std::set<std::string>> missingByFolder;
  int named = 0;
  for (const auto& r : ShippedCatalogue::Get().records) {
    for (const std::string& path : {r.prefabPath, r.effectPath}) {
      if (path.empty()) continue;
      ++named;
      EXPECT_EQ(path.find(".."), std::string::npos) << path;
      EXPECT_NE(path.front(), '/') << path;
      EXPECT_NE(path.find('/'), std::string::npos) << "a template sits in a folder: " << path;
      if (!Resources::LoadPrefab(path)) missingByFolder[path.substr(0, path.find('/'))].insert(path);
    }
  }
  EXPECT_GT(named, 0);
  std::ostringstream report;
  int missing = 0;
  for (const auto& [folder, paths] : missingByFolder) {
    report << folder << ": " << paths.size() << " (e.g. " << *paths.begin() << ")\n";
    missing += static_cast<int>(paths.size());
  }
  RecordProperty("missing_templates", missing);
  std::cout << "Templates not registered yet: " << missing << " of " << named << "\n" << report.str();
}
