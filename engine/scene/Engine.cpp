/*
 * Owns every game object and drives them through frames. A frame samples time, runs fixed steps,
 * starts, updates, routines and system phases in a set order, and ends by freeing what was
 * destroyed. Destruction has two stages: MarkDestroyed silences an object and puts it in a
 * graveyard, and ReleaseDestroyed later calls OnDestroy and frees the memory, so raw pointers held
 * by a running loop over objects stay valid. Hooks may create, destroy or switch objects at nearly
 * any point, which is why lists are copied or moved out before they are walked and flags are set
 * before the hook they belong to.
 */
#include "engine/scene/Engine.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Debug.h"
#include "engine/scene/BuildScope.h"

namespace {
// The object and everything below it, parents before children and siblings in order, walked with a
// stack of our own so that a chain of any depth is safe to switch off or destroy.
void CollectSubtree(GameObject* g, std::vector<GameObject*>& out) {
  std::vector<Transform*> todo{g->transform()};
  while (!todo.empty()) {
    Transform* t = todo.back();
    todo.pop_back();
    out.push_back(t->gameObject());
    const auto& kids = t->children();
    // Pushed in reverse, so the first child is on top of the stack and is popped next.
    todo.insert(todo.end(), kids.rbegin(), kids.rend());
  }
}
}  // namespace

Engine::Engine(std::unique_ptr<Clock> clock, double frameSeconds)
    : clock_(std::move(clock)), frameSeconds_(frameSeconds) {
  // Stays null for any other kind of clock, and Step and AdvanceTime use that to tell the two
  // modes apart.
  virtual_ = dynamic_cast<VirtualClock*>(clock_.get());
  Time::Reset(clock_.get());
  activeSceneOwned_ = std::make_unique<Scene>("Main");
  activeScene_ = activeSceneOwned_.get();
  lastRealSeconds_ = clock_->Seconds();
  s_current = this;
}

// Slots are numbered across the whole process, starting at 0, while each engine keeps its own
// table indexed by them.
std::size_t engine_detail::NewSystemTypeSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

Engine::~Engine() {
  // Goes first because OnDisable, OnDestroy and OnObjectDestroyed still need the systems and the
  // routines.
  DestroyAll();
  routines_.StopEverything();
  // Systems may hold handles to objects; they go before the objects' memory does.
  systemBySlot_.clear();
  orderedSystems_.clear();
  systems_.clear();
  objects_.clear();
  // The time state outlives the engine; it must not keep reading a clock that is gone.
  if (Time::state().clock == clock_.get()) Time::state().clock = nullptr;
  if (s_current == this) s_current = nullptr;
}

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
  EngineSystem* raw = system.get();
  systems_.push_back({type, std::move(system)});
  orderedSystems_.push_back(raw);
  // The stable sort keeps systems of equal order in the sequence they were added: with orders 0
  // and 10 present, a new 0 lands between them.
  std::stable_sort(orderedSystems_.begin(), orderedSystems_.end(),
                   [](EngineSystem* a, EngineSystem* b) { return a->order() < b->order(); });
}

void Engine::Step() {
  if (virtual_) {
    StepSeconds(frameSeconds_);
    return;
  }
  const double now = clock_->Seconds();
  const double dt = now - lastRealSeconds_;
  // Stored before the frame runs, so the time this frame takes counts towards the next one.
  lastRealSeconds_ = now;
  StepSeconds(dt);
}

void Engine::AdvanceTime(double dt) {
  if (virtual_) virtual_->Advance(dt);
  auto& t = Time::state();
  t.frameCount++;
  t.unscaledDeltaTime = dt;
  t.unscaledTime += dt;
  // The cap applies before the time scale, and only to scaled time. With dt 0.5, a maximum of 0.1
  // and a scale of 2, deltaTime is 0.2 while unscaledTime still grows by 0.5.
  const double capped = std::min(dt, t.maximumDeltaTime);
  t.deltaTime = capped * t.timeScale;
  t.time += t.deltaTime;
}

void Engine::StepSeconds(double dt) {
  if (dt < 0) dt = 0;
  LoadPendingScene();
  inFrame_ = true;
  // A copy, since a hook may create a system through GetSystem and re-sort the member list. Such a
  // system joins the phases from the next frame on.
  const auto systems = orderedSystems_;
  for (EngineSystem* s : systems) s->OnInput();

  AdvanceTime(dt);

  // Fixed steps catch up with scaled time, one physics step each.
  auto& t = Time::state();
  fixedAccumulator_ += t.deltaTime;
  int steps = 0;
  // Limits the catch-up work of one frame. A maximum of 0.25 with steps of 0.1 allows 2 + 1 = 3
  // steps; if a large time scale leaves 1.0 in the accumulator, three steps run and the fourth
  // pass drops the rest.
  const int maxSteps = std::max(1, static_cast<int>(t.maximumDeltaTime / t.fixedDeltaTime) + 1);
  while (fixedAccumulator_ >= t.fixedDeltaTime && t.fixedDeltaTime > 0) {
    fixedAccumulator_ -= t.fixedDeltaTime;
    if (++steps > maxSteps) {
      fixedAccumulator_ = 0;
      break;
    }
    t.inFixedStep = true;
    t.fixedTime += t.fixedDeltaTime;
    // The count is fixed up front and the list is read by index, because a hook may attach
    // components and make the vector reallocate. Those added during the loop wait for a later
    // pass.
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Component* c = behaviours_[i];
      if (c && c->enabledState_ && c->started_) c->FixedUpdate();
    }
    for (EngineSystem* s : systems) s->OnFixedStep();
    t.inFixedStep = false;
  }

  // Comes after the fixed steps and before Update, so a new component gets Start and its first
  // Update in the same frame, but no FixedUpdate until a later frame.
  RunStarts();

  {
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Component* c = behaviours_[i];
      if (c && c->enabledState_ && c->started_) c->Update();
    }
  }

  routines_.RunFramePhase();
  for (EngineSystem* s : systems) s->OnTweens();

  {
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Component* c = behaviours_[i];
      if (c && c->enabledState_ && c->started_) c->LateUpdate();
    }
  }

  for (EngineSystem* s : systems) s->OnLayout();
  for (EngineSystem* s : systems) s->OnRender();

  routines_.RunEndOfFramePhase();

  // Delayed destroys whose time has come join this frame's destruction.
  if (!delayed_.empty()) {
    // Taken out first because Destroy can run OnDisable, which may schedule further delayed
    // destroys. Those go into the emptied member list and are looked at next frame.
    auto due = std::move(delayed_);
    delayed_.clear();
    for (auto& d : due) {
      // The target was destroyed some other way while it waited, so the entry is dropped.
      if (!d.target) continue;
      if (Time::timeAsDouble() >= d.at) {
        Destroy(d.target.get());
      } else {
        delayed_.push_back(std::move(d));
      }
    }
  }
  ReleaseDestroyed();
  CompactBehaviours();

  inFrame_ = false;
  LoadPendingScene();
  for (EngineSystem* s : systems) s->OnFrameEnd();
}

void Engine::RunStarts() {
  // Repeats until the queue is empty, so components created or enabled by a Start are started in
  // this frame too.
  while (!pendingStart_.empty()) {
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (Component* c : batch) {
      // Cleared before the checks, so a component skipped here because it is disabled can be
      // queued again.
      c->startQueued_ = false;
      if (!c->alive() || c->started_) continue;
      if (!c->enabledState_) continue;  // queued again on its next enable
      c->started_ = true;
      c->Start();
    }
  }
}

void Engine::QueueStart(Component* c) {
  // Every component gets its Start, also those without per-frame hooks; only transforms have none.
  if (c->started_ || c->startQueued_ || c == c->gameObject_->transform_) return;
  c->startQueued_ = true;
  pendingStart_.push_back(c);
}

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* g = owned.get();
  objects_.push_back(std::move(owned));
  // Inside a build the object stays asleep and is remembered, so that EndBuild can wake it with
  // the rest.
  g->dormant_ = building();
  if (g->dormant_) built_.push_back(g);
  auto t = std::make_unique<Transform>();
  t->gameObject_ = g;
  g->transform_ = t.get();
  // Added directly instead of through Attach, so no hook runs on a half-built object; the
  // transform wakes with its object in Activate.
  g->components_.push_back(std::move(t));
  g->scene_ = activeScene_;
  activeScene_->roots_.push_back(g);
  if (parent) {
    g->transform_->SetParent(parent, false);
  } else {
    // activeInHierarchy_ begins as false, so this refresh is what switches a new root on.
    RefreshHierarchy(g);
  }
  return g;
}

void Engine::OnComponentAttached(Component* c) {
  // Registered even on a sleeping or inactive object; the frame loops skip it until it is enabled
  // and started. Activate runs the hooks put off here.
  if (c->wantsFrameCalls()) behaviours_.push_back(c);
  GameObject* g = c->gameObject_;
  if (g->dormant_ || !g->activeInHierarchy_) return;
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  // Everything is tested again because Awake may have destroyed or disabled the component or
  // switched its object off. enabled_ is the wish, enabledState_ whether OnEnable has taken
  // effect.
  if (c->alive() && c->enabled_ && !c->enabledState_ && g->activeInHierarchy_) {
    c->enabledState_ = true;
    c->OnEnable();
    QueueStart(c);
  }
}

void Engine::RefreshHierarchy(GameObject* root) {
  if (!root || root->destroyed_ || root->dormant_) return;
  std::vector<GameObject*> list;
  CollectSubtree(root, list);
  // Handles instead of raw pointers, since a hook run for one object may destroy others further
  // down the list.
  std::vector<Ref<GameObject>> refs(list.begin(), list.end());
  for (auto& r : refs) {
    GameObject* g = r.get();
    if (!g || g->dormant_) continue;
    GameObject* p = g->parentObject();
    // Relies on parents coming first: the parent's flag is already up to date here. If a root is
    // switched off, a child whose own flag is still true gets want = false and is deactivated too.
    const bool want = g->activeSelf_ && (p ? p->activeInHierarchy_ : true) && !g->destroyed_;
    if (want == g->activeInHierarchy_) continue;
    g->activeInHierarchy_ = want;
    if (want) {
      Activate(g);
    } else {
      Deactivate(g);
    }
  }
}

void Engine::Activate(GameObject* g) {
  const auto comps = g->components();
  for (Component* c : comps) {
    if (!c->alive()) continue;
    if (!c->awoken_) {
      // Set before the call, so Awake runs once in a component's life even if it switches its own
      // object off and on.
      c->awoken_ = true;
      c->Awake();
    }
    if (!g->activeInHierarchy_) return;  // a hook switched the object off again
    if (c->alive() && c->enabled_ && !c->enabledState_) {
      c->enabledState_ = true;
      c->OnEnable();
      QueueStart(c);
    }
    if (!g->activeInHierarchy_) return;
  }
}

void Engine::Deactivate(GameObject* g) {
  const auto comps = g->components();
  for (Component* c : comps) {
    if (!c->alive()) continue;
    if (c->enabledState_) {
      // Cleared before the hook, so a nested deactivation cannot call OnDisable twice. awoken_ and
      // started_ stay set, so a later activation brings OnEnable but no second Awake or Start.
      c->enabledState_ = false;
      c->OnDisable();
    }
    routines_.StopAll(c);
  }
}

void Engine::EndBuild() {
  // Builds nest and only the outermost end wakes anything: going from depth 2 to 1 returns here.
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  auto built = std::move(built_);
  built_.clear();
  // All objects lose the dormant flag before any hook runs, since RefreshHierarchy skips dormant
  // ones and an Awake may already reach for a sibling built with it.
  for (auto& r : built)
    if (GameObject* g = r.get()) g->dormant_ = false;
  for (auto& r : built)
    if (GameObject* g = r.get()) RefreshHierarchy(g);
}

void Engine::Destroy(Object* obj, double delaySeconds) {
  if (!obj || !obj->alive()) return;
  if (delaySeconds > 0) {
    // Held by handle, so a pending destroy neither keeps its target alive nor touches one that has
    // gone.
    delayed_.push_back({Ref<Object>(obj), Time::timeAsDouble() + delaySeconds});
    return;
  }
  if (auto* g = dynamic_cast<GameObject*>(obj)) {
    MarkDestroyed(g);
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    MarkDestroyed(c);
  }
}

void Engine::MarkDestroyed(GameObject* g) {
  if (g->destroyed_) return;
  std::vector<GameObject*> list;
  CollectSubtree(g, list);
  // OnDisable runs while everything is still reachable.
  for (GameObject* o : list) {
    if (o->destroyed_) continue;
    if (o->activeInHierarchy_) {
      o->activeInHierarchy_ = false;
      Deactivate(o);
    } else {
      for (Component* c : o->components()) routines_.StopAll(c);
    }
  }
  if (g->destroyed_) return;  // a hook destroyed it already
  list.clear();
  // Collected afresh, because the OnDisable hooks above may have moved objects into or out of the
  // subtree.
  CollectSubtree(g, list);
  const auto systems = orderedSystems_;
  for (GameObject* o : list) {
    if (o->destroyed_) continue;
    // Systems are told while the object's handles still work, so they can look up what they keep
    // for it.
    for (EngineSystem* s : systems) s->OnObjectDestroyed(o);
    o->destroyed_ = true;
    for (auto& c : o->components_) {
      c->destroyed_ = true;
      routines_.StopAll(c.get());
      c->MarkDead();
    }
    o->MarkDead();
    graveyard_.push_back(o);
  }
  behavioursDirty_ = true;
  // Leave the parent's child list (or the scene's roots) at once.
  if (Transform* p = g->transform_->parent_) {
    auto& ch = p->children_;
    ch.erase(std::remove(ch.begin(), ch.end(), g->transform_), ch.end());
    g->transform_->parent_ = nullptr;
    g->transform_->MarkWorldStale();
  } else if (g->scene_) {
    auto& roots = g->scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), g), roots.end());
  }
}

void Engine::MarkDestroyed(Component* c) {
  if (c->destroyed_) return;
  if (dynamic_cast<Transform*>(c)) {
    Debug::LogError("Destroying a transform is not allowed; destroy its game object instead.");
    return;
  }
  if (c->enabledState_) {
    c->enabledState_ = false;
    c->OnDisable();
  }
  // OnDisable may have destroyed this component or its whole object.
  if (c->destroyed_) return;
  routines_.StopAll(c);
  c->destroyed_ = true;
  c->MarkDead();
  behavioursDirty_ = true;
  GameObject* g = c->gameObject_;
  auto& comps = g->components_;
  for (auto it = comps.begin(); it != comps.end(); ++it) {
    if (it->get() == c) {
      // Ownership moves to the graveyard, so the component leaves its object's queries now but
      // survives until OnDestroy has run.
      componentGraveyard_.push_back(std::move(*it));
      comps.erase(it);
      break;
    }
  }
}

void Engine::ReleaseDestroyed() {
  // Loops because an OnDestroy may destroy more objects, which then land in the emptied lists.
  while (!graveyard_.empty() || !componentGraveyard_.empty()) {
    auto objs = std::move(graveyard_);
    graveyard_.clear();
    auto comps = std::move(componentGraveyard_);
    componentGraveyard_.clear();
    for (auto& c : comps)
      if (c->awoken_) c->OnDestroy();
    for (GameObject* o : objs)
      for (auto& c : o->components_)
        if (c->awoken_) c->OnDestroy();
    if (!objs.empty()) {
      // Must precede the erase below, as compaction reads a flag from components these objects
      // own.
      CompactBehaviours();
      // Sorted for the binary search, so one pass over objects_ removes the whole batch and leaves
      // the others in creation order.
      std::sort(objs.begin(), objs.end());
      objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                    [&](const std::unique_ptr<GameObject>& p) {
                                      return std::binary_search(objs.begin(), objs.end(), p.get());
                                    }),
                     objects_.end());
    }
  }
}

void Engine::CompactBehaviours() {
  if (!behavioursDirty_) return;
  behavioursDirty_ = false;
  behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(),
                                   [](Component* c) { return !c || c->destroyed_; }),
                    behaviours_.end());
  pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                     [](Component* c) { return c->destroyed_; }),
                      pendingStart_.end());
}

void Engine::DestroyAll() {
  // Hooks may create new objects while the old ones go, so it tries again, but at most four times
  // in case they never stop.
  for (int pass = 0; pass < 4; ++pass) {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
      if (!o->destroyed_ && !o->transform_->parent_) roots.push_back(o.get());
    if (roots.empty()) break;
    for (GameObject* g : roots) MarkDestroyed(g);
    ReleaseDestroyed();
  }
  ReleaseDestroyed();
  delayed_.clear();
}

std::vector<GameObject*> Engine::liveObjects() const {
  std::vector<GameObject*> out;
  // The result is a snapshot, so callers may create or destroy objects while walking it.
  out.reserve(objects_.size());
  for (const auto& o : objects_)
    if (!o->destroyed_) out.push_back(o.get());
  return out;
}

// Counts disabled components too; destroyed ones can linger in the list until it is compacted.
int Engine::behaviourCount() const {
  return static_cast<int>(std::count_if(behaviours_.begin(), behaviours_.end(),
                                        [](Component* c) { return c && !c->destroyed_; }));
}

void Engine::DontDestroyOnLoad(GameObject* obj) {
  if (!obj || obj->destroyed_) return;
  // The whole tree moves, because a scene load destroys by root and a child cannot outlive its
  // parent.
  GameObject* root = obj->transform_->root()->gameObject();
  if (root->scene_ == &keptScene_) return;
  if (root->scene_) {
    auto& roots = root->scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
  }
  root->scene_ = &keptScene_;
  keptScene_.roots_.push_back(root);
}

void Engine::RequestSceneLoad(std::string name, std::shared_ptr<AsyncOperation> op) {
  // Always at a frame boundary: the caller may be one of the objects the load destroys.
  pendingScene_ = std::move(name);
  pendingOp_ = std::move(op);
}

void Engine::LoadPendingScene() {
  if (pendingScene_.empty()) return;
  // Name and operation are taken out before loading, so a load requested by a hook or the builder
  // waits for the next frame boundary.
  std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  auto op = std::move(pendingOp_);
  LoadSceneNow(name, op);
}

void Engine::LoadSceneNow(const std::string& name, const std::shared_ptr<AsyncOperation>& op) {
  const SceneManager::Builder* found = SceneManager::FindScene(name);
  // An unknown name leaves the current scene as it is, yet marks the operation done so nobody
  // waits on it forever.
  if (!found) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered.");
    if (op) op->isDone = true;
    return;
  }
  // A copy, as MarkDestroyed erases each object from the list being walked. Kept objects are in
  // another scene's list and survive.
  const auto roots = activeScene_->roots_;
  for (GameObject* g : roots) MarkDestroyed(g);
  ReleaseDestroyed();
  CompactBehaviours();
  // Run a copy: a builder may register its scene again, which would free the one running.
  const SceneManager::Builder builder = *found;
  activeSceneOwned_ = std::make_unique<Scene>(name);
  activeScene_ = activeSceneOwned_.get();
  {
    BuildScope scope;
    builder();
  }
  if (op) {
    op->progress = 1;
    op->isDone = true;
  }
}

// Does nothing when no engine is current, for example after the engine has been torn down.
void Destroy(Object* obj, float seconds) {
  if (Engine* e = Engine::current()) e->Destroy(obj, seconds);
}
void DontDestroyOnLoad(GameObject* obj) {
  if (Engine* e = Engine::current()) e->DontDestroyOnLoad(obj);
}
void DontDestroyOnLoad(Component* c) {
  if (c) DontDestroyOnLoad(c->gameObject());
}
