/*
 * Maps scene names to builders and passes load requests to the current engine. Nothing is built
 * here: both load calls only queue the name, and without an engine they do nothing.
 */
#include "engine/scene/SceneManager.h"

#include <map>

#include "engine/scene/Engine.h"

namespace {
std::map<std::string, SceneManager::Builder, std::less<>>& SceneBuilders() {
  static std::map<std::string, SceneManager::Builder, std::less<>> builders;
  return builders;
}
}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) { SceneBuilders()[std::move(name)] = std::move(builder); }

bool SceneManager::HasScene(std::string_view name) { return SceneBuilders().count(name) > 0; }

const SceneManager::Builder* SceneManager::FindScene(std::string_view name) {
  auto& builders = SceneBuilders();
  auto it = builders.find(name);
  return it == builders.end() ? nullptr : &it->second;
}

void SceneManager::LoadScene(std::string_view name) {
  if (Engine* e = Engine::current()) e->RequestSceneLoad(std::string(name), nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  // With no engine the operation is still returned, but isDone stays false.
  auto op = std::make_shared<AsyncOperation>();
  if (Engine* e = Engine::current()) e->RequestSceneLoad(std::string(name), op);
  return op;
}

// Needs a current engine, as the pointer is used unchecked.
Scene& SceneManager::GetActiveScene() { return Engine::current()->activeScene(); }
