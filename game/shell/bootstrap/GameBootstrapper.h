#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "game/shell/bootstrap/GameStateMachine.h"

namespace CodeBase::Infrastructure {

/// Builds the start-up state machine when created and enters its first state.
class GameBootstrapper : public Component, public IRoutineRunner {
 public:
  std::unique_ptr<States::GameStateMachine> StateMachine;

  void Awake() override;
  void StartRoutineFor(Routine routine) override { StartRoutine(std::move(routine)); }
  bool wantsFrameCalls() const override { return false; }

 private:
  std::unique_ptr<SceneLoader> sceneLoader_;
};

}  // namespace CodeBase::Infrastructure
