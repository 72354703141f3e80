#include "engine/render/Shader.h"

#include <memory>

namespace {
struct Known {
  const char* name;
  int queue;
};
// The water is drawn after the opaque world so that it can blend over the lake floor.
constexpr Known kShaders[] = {
    {"Standard", 2000},       {"Specular", 2000},        {"Diffuse", 2000},       {"Unlit/Color", 2000},
    {"Unlit/Texture", 2000},  {"Unlit/Transparent", 3000}, {"Terrain", 1990},     {"Nature/Terrain/Diffuse", 1990},
    {"Water", 3000},          {"FX/Water", 3000},        {"Particles", 3100},     {"Sprites/Default", 3000},
    {"UI/Default", 3000},     {"UI/HoleMask", 3000},     {"Skybox", 1000},        {"Lines", 3000},
};

std::vector<std::unique_ptr<Shader>>& table() {
  static std::vector<std::unique_ptr<Shader>> shaders = [] {
    std::vector<std::unique_ptr<Shader>> v;
    for (const auto& k : kShaders) v.push_back(std::make_unique<Shader>(k.name, k.queue));
    return v;
  }();
  return shaders;
}

std::set<std::string, std::less<>>& globals() {
  static std::set<std::string, std::less<>> g;
  return g;
}
}  // namespace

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
  if (auto it = globals().find(keyword); it != globals().end()) globals().erase(it);
}
bool Shader::IsKeywordEnabled(std::string_view keyword) { return globals().count(keyword) > 0; }
const std::set<std::string, std::less<>>& Shader::globalKeywords() { return globals(); }
