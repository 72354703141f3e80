#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Scene;

/// The progress of a scene load.
struct AsyncOperation {
  /// True once the load has run (or failed).
  bool isDone = false;
  /// 0 until the load has run, then 1.
  float progress = 0;
};

/// Named scene builders and loading by name. Loading replaces the active scene's objects (but not
/// those kept across loads) with what the builder makes; the load happens at the end of the frame.
class SceneManager {
 public:
  /// Makes a scene's objects; runs inside a build scope.
  using Builder = std::function<void()>;
  /// Registers the builder of a scene; a second registration replaces the first.
  static void RegisterScene(std::string name, Builder builder);
  /// True when a builder is registered under that name.
  static bool HasScene(std::string_view name);
  /// The builder registered under that name, or null.
  static const Builder* FindScene(std::string_view name);
  /// Loads at the end of the current frame (before the next one when no frame is running).
  static void LoadScene(std::string_view name);
  /// Same, with a done flag to wait on.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  /// The scene new objects go to.
  static Scene& GetActiveScene();
};
