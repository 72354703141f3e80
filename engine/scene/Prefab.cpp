/*
 * Keeps prefabs in one map from resource path to builder and makes object trees from them. Each
 * Instantiate overload ends in one of the two that take a reference, which create the root, run
 * the builder on it and then attach it.
 */
#include "engine/scene/Prefab.h"

#include <map>

#include "engine/scene/Engine.h"

namespace {
std::map<std::string, Prefab, std::less<>>& Registry() {
  static std::map<std::string, Prefab, std::less<>> registry;
  return registry;
}
}  // namespace

namespace Resources {
void RegisterPrefab(std::string path, std::function<void(GameObject& root)> build) {
  // "Fish/Carp" gets the name "Carp", so its copies are called "Carp(Clone)".
  const auto slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  Registry()[path] = Prefab{std::move(name), std::move(build)};
}

const Prefab* LoadPrefab(std::string_view path) {
  auto it = Registry().find(path);
  // The pointer stays good while other paths are registered, but not after ClearPrefabs.
  return it == Registry().end() ? nullptr : &it->second;
}

std::vector<std::string> PrefabPaths(std::string_view folder) {
  std::vector<std::string> out;
  std::string prefix(folder);
  // The added slash keeps "Fish" from matching "Fishing/Rod".
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  for (const auto& [path, prefab] : Registry())
    if (prefix == "/" || path.compare(0, prefix.size(), prefix) == 0) out.push_back(path);
  return out;
}

void ClearPrefabs() { Registry().clear(); }
}  // namespace Resources

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  BuildScope scope;
  GameObject* root = GameObject::Create(prefab.name + "(Clone)");
  if (prefab.build) prefab.build(*root);
  if (parent) root->transform()->SetParent(parent, false);
  // Set after the parent, so the position is a world one: 12 under a plain parent at 10 is stored
  // as 2.
  root->transform()->SetPosition(position);
  root->transform()->SetRotation(rotation);
  return root;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  BuildScope scope;
  GameObject* root = GameObject::Create(prefab.name + "(Clone)");
  if (prefab.build) prefab.build(*root);
  if (parent) root->transform()->SetParent(parent, false);
  return root;
}

GameObject* Instantiate(const Prefab* prefab, Transform* parent) {
  return prefab ? Instantiate(*prefab, parent) : nullptr;
}

GameObject* Instantiate(const Prefab* prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  return prefab ? Instantiate(*prefab, position, rotation, parent) : nullptr;
}
