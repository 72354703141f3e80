#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine_detail {
/// A small number of its own for each type of system, handed out on first use.
std::size_t NewSystemTypeSlot();
template <class T>
std::size_t SystemTypeSlot() {
  static const std::size_t slot = NewSystemTypeSlot();
  return slot;
}
}  // namespace engine_detail

/// A service of the engine with its own places in the frame (physics, tweens, layout, rendering...).
/// Modules create theirs on first use through Engine::GetSystem<T>().
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  /// Start of the frame: read the devices.
  virtual void OnInput() {}
  /// After FixedUpdate of every component, once per fixed step.
  virtual void OnFixedStep() {}
  /// After the routines of the frame.
  virtual void OnTweens() {}
  /// After LateUpdate.
  virtual void OnLayout() {}
  virtual void OnRender() {}
  /// After the deferred destruction of the frame.
  virtual void OnFrameEnd() {}
  /// An object is being marked destroyed (its subtree follows one by one).
  virtual void OnObjectDestroyed(GameObject* /*obj*/) {}
  /// Lower runs first within each phase.
  virtual int order() const { return 0; }
};

/// The engine: owns every object, runs the frame in its fixed order, and holds the clock,
/// the routines and the module systems. One engine is current at a time.
class Engine {
 public:
  /// With a virtual clock each Step() advances time by frameSeconds; with a real one by what passed.
  explicit Engine(std::unique_ptr<Clock> clock, double frameSeconds = 1.0 / 30.0);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* current() { return s_current; }

  /// Runs one frame: input; time; fixed steps; Start; Update; routines; tweens; LateUpdate;
  /// layout and rendering; end-of-frame routines; deferred destruction; a pending scene load.
  void Step();
  /// Runs one frame of the given length (the virtual clock is advanced by it).
  void StepSeconds(double seconds);

  Clock& clock() { return *clock_; }
  VirtualClock* virtualClock() { return virtual_; }
  double frameSeconds() const { return frameSeconds_; }
  void SetFrameSeconds(double s) { frameSeconds_ = s; }
  RoutineScheduler& routines() { return routines_; }
  bool inFrame() const { return inFrame_; }

  template <class T>
  T& GetSystem() {
    if (T* s = FindSystem<T>()) return *s;
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    AddSystem(std::type_index(typeid(T)), std::move(owned));
    return *raw;
  }
  template <class T>
  T* FindSystem() const {
    // Systems are looked up millions of times a minute: each type remembers where its system is.
    const std::size_t slot = engine_detail::SystemTypeSlot<T>();
    if (slot < systemBySlot_.size() && systemBySlot_[slot]) return static_cast<T*>(systemBySlot_[slot]);
    for (const auto& s : systems_) {
      if (s.type != std::type_index(typeid(T))) continue;
      if (systemBySlot_.size() <= slot) systemBySlot_.resize(slot + 1, nullptr);
      systemBySlot_[slot] = s.system.get();
      return static_cast<T*>(s.system.get());
    }
    return nullptr;
  }
  const std::vector<EngineSystem*>& systems() const { return orderedSystems_; }

  Scene& activeScene() { return *activeScene_; }
  Scene& keptScene() { return keptScene_; }

  /// Every object not yet destroyed, in creation order.
  std::vector<GameObject*> liveObjects() const;
  int behaviourCount() const;

  /// Marks an object (or component) destroyed now, or schedules that after a delay.
  void Destroy(Object* obj, double delaySeconds = 0);
  void DontDestroyOnLoad(GameObject* obj);
  /// Destroys every object now and releases them (OnDestroy runs).
  void DestroyAll();

  // Used by the scene types.
  GameObject* CreateObject(std::string name, Transform* parent);
  void OnComponentAttached(Component* c);
  void RefreshHierarchy(GameObject* root);
  void QueueStart(Component* c);
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();
  bool building() const { return buildDepth_ > 0; }
  void RequestSceneLoad(std::string name, std::shared_ptr<AsyncOperation> op);
  void LoadSceneNow(const std::string& name, const std::shared_ptr<AsyncOperation>& op);
  /// Runs a load asked for since the last frame boundary.
  void LoadPendingScene();

 private:
  struct SystemSlot {
    std::type_index type;
    std::unique_ptr<EngineSystem> system;
  };
  struct DelayedDestroy {
    Ref<Object> target;
    double at;
  };
  void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
  void AdvanceTime(double dt);
  void RunStarts();
  void Activate(GameObject* g);
  void Deactivate(GameObject* g);
  void MarkDestroyed(GameObject* g);
  void MarkDestroyed(Component* c);
  void ReleaseDestroyed();
  void CompactBehaviours();

  static inline Engine* s_current = nullptr;
  std::unique_ptr<Clock> clock_;
  VirtualClock* virtual_ = nullptr;
  double frameSeconds_;
  double lastRealSeconds_ = 0;
  double fixedAccumulator_ = 0;
  bool inFrame_ = false;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> behaviours_;
  bool behavioursDirty_ = false;
  std::vector<Component*> pendingStart_;
  std::vector<GameObject*> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<DelayedDestroy> delayed_;

  int buildDepth_ = 0;
  std::vector<Ref<GameObject>> built_;

  std::unique_ptr<Scene> activeSceneOwned_;
  Scene* activeScene_ = nullptr;
  Scene keptScene_{"DontDestroyOnLoad"};
  std::string pendingScene_;
  std::shared_ptr<AsyncOperation> pendingOp_;

  RoutineScheduler routines_;
  std::vector<SystemSlot> systems_;
  std::vector<EngineSystem*> orderedSystems_;
  mutable std::vector<EngineSystem*> systemBySlot_;

  friend class GameObject;
  friend class Component;
  friend class Transform;
};

/// Marks an object or component destroyed: at once (handles read empty, it leaves every query
/// and child list, its routines stop, OnDisable runs) or after a delay; OnDestroy and the release
/// of its memory follow at the end of the frame.
void Destroy(Object* obj, float seconds = 0);
template <class T>
void Destroy(const Ref<T>& ref, float seconds = 0) {
  if (T* p = ref.get()) Destroy(static_cast<Object*>(p), seconds);
}
/// Keeps an object (its root) alive across scene loads.
void DontDestroyOnLoad(GameObject* obj);
void DontDestroyOnLoad(Component* c);

/// The first component of a type on an active object (or on any, with includeInactive).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  Engine* e = Engine::current();
  if (!e) return nullptr;
  for (GameObject* g : e->liveObjects()) {
    if (!includeInactive && !g->activeInHierarchy()) continue;
    if (T* t = g->GetComponent<T>()) return t;
  }
  return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  Engine* e = Engine::current();
  if (!e) return out;
  for (GameObject* g : e->liveObjects()) {
    if (!includeInactive && !g->activeInHierarchy()) continue;
    for (T* t : g->GetComponents<T>()) out.push_back(t);
  }
  return out;
}
