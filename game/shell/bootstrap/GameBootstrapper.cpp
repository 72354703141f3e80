/*
 * Starts the game by running a state machine whose states load scenes and then pass control on.
 * Awake builds the loader and the machine and enters the first state; a load runs as a routine on
 * the bootstrapper and reports back through a callback. Once its scene is loaded, LoadLevelState
 * enters GameLoopState.
 */
#include "game/shell/bootstrap/GameBootstrapper.h"

#include "engine/scene/Engine.h"

namespace CodeBase::Infrastructure {

void SceneLoader::Load(const std::string& name, std::function<void()> onLoaded) {
  // Without a runner nothing is loaded and onLoaded is never called, so the state waiting for it
  // does not advance.
  if (_routineRunner) _routineRunner->StartRoutineFor(LoadScene(name, std::move(onLoaded)));
}

// Both parameters are taken by value because the coroutine outlives the call: a reference could
// dangle after the first co_await.
Routine SceneLoader::LoadScene(std::string name, std::function<void()> onLoaded) {
  // A scene that is already active is not reloaded, but the callback still runs so that the caller
  // can go on.
  if (SceneManager::GetActiveScene().name() == name) {
    if (onLoaded) onLoaded();
    co_return;
  }
  auto op = SceneManager::LoadSceneAsync(name);
  while (!op->isDone) co_await NextFrame();
  if (onLoaded) onLoaded();
}

namespace States {
GameStateMachine::GameStateMachine(SceneLoader* sceneLoader) {
  _states[std::type_index(typeid(BootstrapState))] = std::make_unique<BootstrapState>(this, sceneLoader);
  _states[std::type_index(typeid(LoadLevelState))] = std::make_unique<LoadLevelState>(this, sceneLoader);
  _states[std::type_index(typeid(LoadProgressState))] = std::make_unique<LoadProgressState>(this);
  _states[std::type_index(typeid(GameLoopState))] = std::make_unique<GameLoopState>();
}

void BootstrapState::Enter() {
  _sceneLoader->Load(Initial, [this] { EnterLoadLevel(); });
}

void LoadLevelState::Enter(std::string sceneName) {
  _sceneLoader->Load(sceneName, [this] { OnLoaded(); });
}
void LoadLevelState::OnLoaded() { _stateMachine->Enter<GameLoopState>(); }

void LoadProgressState::Enter() { _gameStateMachine->Enter<LoadLevelState>(std::string("Level")); }
}  // namespace States

void GameBootstrapper::Awake() {
  sceneLoader_ = std::make_unique<SceneLoader>(this);
  StateMachine = std::make_unique<States::GameStateMachine>(sceneLoader_.get());
  StateMachine->Enter<States::BootstrapState>();
  // The load routine runs on this component, so its object has to survive the scene change that
  // the routine causes.
  DontDestroyOnLoad(gameObject());
}

}  // namespace CodeBase::Infrastructure
