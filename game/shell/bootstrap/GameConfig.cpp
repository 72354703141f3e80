/*
 * Reads the icon tables from a JSON asset and looks up category icons in them. Load is tolerant:
 * an unreadable asset yields empty tables, and unusable entries are skipped one by one without a
 * message.
 */
#include "game/shell/bootstrap/GameConfig.h"

#include "engine/core/Debug.h"
#include "engine/platform/Resources.h"

namespace {
// Pairs each key under "icons" with its enumerator; a picture without a row here is never loaded.
const std::pair<const char*, PicsNames> kPics[] = {{"Gold", PicsNames::Gold},
                                                   {"Gems", PicsNames::Gems},
                                                   {"Pearl", PicsNames::Pearl},
                                                   {"Fish", PicsNames::Fish},
                                                   {"Level", PicsNames::Level}};
}

GameConfig GameConfig::Load(const std::string& resourcePath) {
  GameConfig c;
  const auto j = Resources::LoadJson(resourcePath);
  if (!j || !j->is_object()) {
    Debug::LogError("Game config missing or unreadable: " + resourcePath);
    return c;
  }
  if (auto it = j->find("icons"); it != j->end() && it->is_object()) {
    // The contains check must come first, since indexing a constant JSON object with a missing key
    // is undefined. A picture the asset lacks gets no map entry at all.
    for (const auto& [name, pic] : kPics)
      if (it->contains(name) && (*it)[name].is_string()) c.icons[pic] = (*it)[name].get<std::string>();
  }
  if (auto it = j->find("categoryIcons"); it != j->end() && it->is_array()) {
    for (const auto& e : *it) {
      EquipmentCategoryIcons row;
      if (!e.is_object() || !e.contains("Category") || !e["Category"].is_string()) continue;
      // A category name that does not parse drops the whole row, whereas a missing "Icon" keeps
      // the row with an empty path.
      if (!TryParse(e["Category"].get<std::string>(), row.Category)) continue;
      row.Icon = e.value("Icon", std::string());
      c.categoryIcons.push_back(std::move(row));
    }
  }
  return c;
}

std::string GameConfig::CategoryIcon(EquipmentCategory category) const {
  // The first matching row wins, so a later duplicate of a category has no effect.
  for (const auto& row : categoryIcons)
    if (row.Category == category) return row.Icon;
  return "";
}
