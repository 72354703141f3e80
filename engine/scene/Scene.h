#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GameObject;

/// A set of root objects under one name. The engine has the active scene and the scene of
/// objects kept across loads.
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  /// Live root objects in order.
  std::vector<GameObject*> GetRootGameObjects() const;
  bool isLoaded() const { return loaded_; }

 private:
  friend class Engine;
  friend class GameObject;
  friend class Transform;
  std::string name_;
  std::vector<GameObject*> roots_;
  bool loaded_ = true;
};

/// The progress of a scene load.
struct AsyncOperation {
  bool isDone = false;
  float progress = 0;
};

/// Named scene builders and loading by name. Loading replaces the active scene's objects (but not
/// those kept across loads) with what the builder makes; the load happens at the end of the frame.
class SceneManager {
 public:
  using Builder = std::function<void()>;
  static void RegisterScene(std::string name, Builder builder);
  static bool HasScene(std::string_view name);
  /// Loads at the end of the current frame (before the next one when no frame is running).
  static void LoadScene(std::string_view name);
  /// Same, with a done flag to wait on.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static Scene& GetActiveScene();
};
