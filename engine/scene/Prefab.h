#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/BuildScope.h"

class GameObject;
class Transform;

/// A template object: a named factory that builds a fresh object tree on the root it is given.
struct Prefab {
  std::string name;
  std::function<void(GameObject& root)> build;
};

namespace Resources {
/// Registers a template under a resource path ("Fish/Carp"); a second registration replaces the first.
void RegisterPrefab(std::string path, std::function<void(GameObject& root)> build);
/// The template at a path, or nullptr.
const Prefab* LoadPrefab(std::string_view path);
/// Every registered path below a folder, in path order.
std::vector<std::string> PrefabPaths(std::string_view folder);
void ClearPrefabs();
}  // namespace Resources

/// Builds a fresh copy of a template. Awake and OnEnable of the new objects run once the whole
/// tree is built, so builders can set fields after adding components.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const Prefab* prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab* prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
