/*
 * Keeps one shared table of materials by name, filled by Register or on the first Find of a
 * shader's name.
 */
#include "engine/render/MaterialLibrary.h"

#include <map>

namespace {
std::map<std::string, std::shared_ptr<Material>, std::less<>>& table() {
  // Built on first use, so other static initialisers can register materials safely.
  static std::map<std::string, std::shared_ptr<Material>, std::less<>> t;
  return t;
}
}  // namespace

namespace MaterialLibrary {

void Register(std::string name, std::shared_ptr<Material> material) { table()[std::move(name)] = std::move(material); }

std::shared_ptr<Material> Find(std::string_view name) {
  if (auto it = table().find(name); it != table().end()) return it->second;
  if (Shader* s = Shader::Find(name)) {
    auto m = std::make_shared<Material>(s);
    table()[std::string(name)] = m;
    return m;
  }
  return nullptr;
}

// Drops only the table's references; materials still held elsewhere live on.
void Clear() { table().clear(); }

}  // namespace MaterialLibrary
