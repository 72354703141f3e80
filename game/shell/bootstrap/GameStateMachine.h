/*
 * Keys start-up states by their C++ type and keeps at most one of them active. ChangeState exits
 * the active state before it makes the looked-up one current, and Enter then calls that state's
 * own Enter, with or without a payload. The machine owns its states, while they hold plain
 * pointers back to it and to the scene loader, so the loader must outlive them. The service
 * container at the end is separate and shares nothing with the machine.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Routine.h"

/// A small framework of start-up states beside the game manager, which does the real start-up.
/// The bootstrapper enters its first state, which loads the scene "Initial"; the later states are
/// registered but nothing enters them.
namespace CodeBase {

namespace Infrastructure {
/// Starts routines on behalf of plain classes.
class IRoutineRunner {
 public:
  virtual ~IRoutineRunner() = default;
  virtual void StartRoutineFor(Routine routine) = 0;
};

/// Loads scenes by name through a routine.
class SceneLoader {
 public:
  explicit SceneLoader(IRoutineRunner* runner) : _routineRunner(runner) {}
  void Load(const std::string& name, std::function<void()> onLoaded = {});

 private:
  // Both arguments are taken by value, so the routine does not lean on the caller's string or
  // callback after Load returns.
  Routine LoadScene(std::string name, std::function<void()> onLoaded);
  IRoutineRunner* _routineRunner;
};

namespace States {
// The base has no Enter, so the machine can hold and exit states whose Enter signatures differ.
class IExitableState {
 public:
  virtual ~IExitableState() = default;
  virtual void Exit() = 0;
};
class IState : public IExitableState {
 public:
  virtual void Enter() = 0;
};
template <class TPayload>
class IPayloadedState : public IExitableState {
 public:
  virtual void Enter(TPayload payload) = 0;
};

class GameStateMachine;

class BootstrapState : public IState {
 public:
  static constexpr const char* Initial = "Initial";
  BootstrapState(GameStateMachine* machine, SceneLoader* loader) : _stateMachine(machine), _sceneLoader(loader) {}
  void Enter() override;
  void Exit() override {}
  void EnterLoadLevel() {}

 private:
  GameStateMachine* _stateMachine;
  SceneLoader* _sceneLoader;
};

class LoadLevelState : public IPayloadedState<std::string> {
 public:
  LoadLevelState(GameStateMachine* machine, SceneLoader* loader) : _stateMachine(machine), _sceneLoader(loader) {}
  void Enter(std::string sceneName) override;
  void Exit() override {}
  void OnLoaded();

 private:
  GameStateMachine* _stateMachine;
  SceneLoader* _sceneLoader;
};

class LoadProgressState : public IState {
 public:
  explicit LoadProgressState(GameStateMachine* machine) : _gameStateMachine(machine) {}
  void Enter() override;
  void Exit() override {}
  void LoadProgressOrInitNew() {}

 private:
  GameStateMachine* _gameStateMachine;
};

class GameLoopState : public IState {
 public:
  void Enter() override {}
  void Exit() override {}
};

class GameStateMachine {
 public:
  explicit GameStateMachine(SceneLoader* sceneLoader);

  template <class TState>
  TState* ChangeState() {
    // There is no active state before the first change. Exit runs before the lookup, so asking for
    // an unregistered type still ends the old state and leaves none active.
    if (_activeState) _activeState->Exit();
    TState* state = GetState<TState>();
    _activeState = state;
    return state;
  }
  template <class TState>
  TState* GetState() {
    auto it = _states.find(std::type_index(typeid(TState)));
    // The cast is unchecked: it relies on each state being stored under its own concrete type.
    return it == _states.end() ? nullptr : static_cast<TState*>(it->second.get());
  }
  template <class TState>
  void Enter() {
    // The state is already the active one when its Enter runs, so a state that switches again from
    // inside Enter is itself exited first.
    if (auto* s = ChangeState<TState>()) s->Enter();
  }
  template <class TState, class TPayload>
  void Enter(TPayload payload) {
    if (auto* s = ChangeState<TState>()) s->Enter(std::move(payload));
  }
  IExitableState* activeState() const { return _activeState; }

 private:
  std::unordered_map<std::type_index, std::unique_ptr<IExitableState>> _states;
  IExitableState* _activeState = nullptr;
};
}  // namespace States
}  // namespace Infrastructure

namespace Services {
class IService {
 public:
  virtual ~IService() = default;
};

/// A container with one slot per service type; nothing fills it in this game.
class AllServices {
 public:
  static AllServices& Container() {
    static AllServices container;
    return container;
  }
  template <class TService>
  void RegisterSingle(std::shared_ptr<TService> implementation) {
    Slot<TService>() = std::move(implementation);
  }
  template <class TService>
  std::shared_ptr<TService> Single() {
    return Slot<TService>();
  }

 private:
  template <class TService>
  static std::shared_ptr<TService>& Slot() {
    // One static exists per TService for the whole program, not per container object. It is null
    // until RegisterSingle fills it, and a second registration replaces the first.
    static std::shared_ptr<TService> ServiceInstance;
    return ServiceInstance;
  }
};
}  // namespace Services
}  // namespace CodeBase
