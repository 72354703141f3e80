/*
 * Serves shader lookups from a table built once out of a constant list, and keeps one set of
 * keywords shared by the whole program. Both sit in function-local statics, so they are made on
 * first use, even when that comes from another static's initialiser.
 */
#include "engine/render/Shader.h"

#include <memory>

#include "engine/render/ShaderNames.h"

namespace {
struct Known {
  std::string_view name;
  int queue;
};
// The water is drawn after the opaque world so that it can blend over the lake floor.
constexpr Known kShaders[] = {
    {ShaderName::kLit, 2000},          {ShaderName::kSpecular, 2000},    {ShaderName::kLitMatte, 2000},
    {ShaderName::kFlatColor, 2000},    {ShaderName::kFlatTexture, 2000}, {ShaderName::kFlatTransparent, 3000},
    {ShaderName::kTerrain, 1990},      {ShaderName::kTerrainLayered, 1990}, {ShaderName::kWater, 3000},
    {ShaderName::kFxWater, 3000},      {ShaderName::kParticles, 3100},   {ShaderName::kSprite, 3000},
    {ShaderName::kCanvas, 3000},       {ShaderName::kCanvasHoleMask, 3000}, {ShaderName::kSkybox, 1000},
    {ShaderName::kLines, 3000},
};

// Nothing is added or removed after the table is built, so pointers handed out by Find stay valid
// for as long as the table lives.
std::vector<std::unique_ptr<Shader>>& table() {
  static std::vector<std::unique_ptr<Shader>> shaders = [] {
    std::vector<std::unique_ptr<Shader>> v;
    for (const auto& k : kShaders) v.push_back(std::make_unique<Shader>(std::string(k.name), k.queue));
    return v;
  }();
  return shaders;
}

std::set<std::string, std::less<>>& globals() {
  static std::set<std::string, std::less<>> g;
  return g;
}
}  // namespace

// The match is exact and case-sensitive; an unlisted name gives null.
Shader* Shader::Find(std::string_view name) {
  for (auto& s : table())
    if (s->name() == name) return s.get();
  return nullptr;
}

std::vector<std::string> Shader::knownNames() {
  std::vector<std::string> out;
  for (auto& s : table()) out.push_back(s->name());
  return out;
}

void Shader::EnableKeyword(std::string_view keyword) { globals().emplace(keyword); }
void Shader::DisableKeyword(std::string_view keyword) {
  // Finds first and erases by iterator, since erasing by a string_view key needs C++23. A keyword
  // that isn't on is ignored.
  if (auto it = globals().find(keyword); it != globals().end()) globals().erase(it);
}
bool Shader::IsKeywordEnabled(std::string_view keyword) { return globals().count(keyword) > 0; }
const std::set<std::string, std::less<>>& Shader::globalKeywords() { return globals(); }
