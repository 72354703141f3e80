#pragma once
#include <string>
#include <vector>

class GameObject;

/// A set of root objects under one name. The engine has the active scene and the scene of
/// objects kept across loads.
class Scene {
 public:
  /// An empty, loaded scene of that name.
  explicit Scene(std::string name) : name_(std::move(name)) {}
  /// The name it was loaded under.
  const std::string& name() const { return name_; }
  /// Live root objects in order.
  std::vector<GameObject*> GetRootGameObjects() const;
  /// Always true: a scene is built in one go and never seen half loaded.
  bool isLoaded() const { return loaded_; }

 private:
  friend class Engine;
  friend class GameObject;
  friend class Transform;
  std::string name_;
  std::vector<GameObject*> roots_;
  bool loaded_ = true;
};
