/*
 * Turns changes of the enabled flag into paired OnEnable and OnDisable calls, and hands routines
 * to the current engine with this component as their owner. The stop calls do nothing without an
 * engine.
 */
#include "engine/scene/Component.h"

#include "engine/core/Debug.h"
#include "engine/scene/Engine.h"

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Until Awake has run, or while the object is inactive, only the flag is recorded and no hook is
  // called.
  if (destroyed_ || !gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
  if (value && !enabledState_) {
    // Set before the hook, so that a SetEnabled(false) inside OnEnable still gets its OnDisable.
    enabledState_ = true;
    OnEnable();
    Engine::current()->QueueStart(this);
  } else if (!value && enabledState_) {
    enabledState_ = false;
    OnDisable();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // The enabled flag isn't checked: a disabled component on an active object can still start
  // routines.
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) {
    Debug::LogError("Routine couldn't be started because the game object '" +
                    (gameObject_ ? gameObject_->name() : std::string()) + "' is inactive!");
    return {};
  }
  return Engine::current()->routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (Engine* e = Engine::current()) e->routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (Engine* e = Engine::current()) e->routines().StopAll(this);
}
