/*
 * Plays a controller's state machine: clocks, transitions, parameters and root motion. Enabled
 * animators are kept in a list that is stepped once per tween phase through Evaluate, which
 * advances each layer, then either carries on a running blend or looks for a transition to start.
 * Setters only store parameter values; the conditions read them at the next step. Rebind throws
 * away the playing state and the values and rebuilds both from the controller. Bone lookup stands
 * apart and needs no controller.
 */
#include "engine/anim/Animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {
// Indexed by the enum's value, so the order must follow HumanBodyBones.
constexpr std::array<std::string_view, kHumanBoneCount> kBoneNames = {
#define LD_BONE_NAME(name) #name,
    LD_HUMAN_BONES(LD_BONE_NAME)
#undef LD_BONE_NAME
};

// The common reflected CRC-32, one bit at a time. The subtraction gives a mask of all ones when
// the low bit is set and 0 otherwise, so the polynomial is applied without a branch.
std::uint32_t Crc32(std::string_view s) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : s) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Animators play after Update and the routines of the frame, in the order they were enabled.
class AnimatorSystem final : public EngineSystem {
 public:
  void Add(Animator* a) {
    // Adding twice would step the animator twice a frame.
    if (std::find(list_.begin(), list_.end(), a) == list_.end()) list_.push_back(a);
  }
  void Remove(Animator* a) { std::erase(list_, a); }
  void OnTweens() override {
    // A copy, because a move receiver called from Evaluate may enable, disable or destroy
    // animators and so change list_. One enabled during the pass waits for the next frame.
    std::vector<Ref<Animator>> now(list_.begin(), list_.end());
    for (const auto& r : now) {
      Animator* a = r.get();
      if (!a || !a->isActiveAndEnabled()) continue;
      a->Evaluate(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
  }

 private:
  std::vector<Animator*> list_;
};

// Depth first, each child before its own descendants; the first match wins and the starting
// transform itself is not tested.
Transform* FindNamed(Transform* t, std::string_view name) {
  for (Transform* c : t->children()) {
    if (c->name() == name) return c;
    if (Transform* deeper = FindNamed(c, name)) return deeper;
  }
  return nullptr;
}
}  // namespace

std::string_view HumanBoneName(HumanBodyBones bone) {
  const int i = static_cast<int>(bone);
  return i >= 0 && i < kHumanBoneCount ? kBoneNames[static_cast<std::size_t>(i)] : std::string_view{};
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
  const int h = Animator::StringToHash(name);
  return h == shortNameHash || h == fullPathHash;
}
bool AnimatorStateInfo::IsTag(std::string_view tag) const { return Animator::StringToHash(tag) == tagHash; }

// Ids may be negative, as the unsigned checksum is reinterpreted: "123456789" gives 0xCBF43926,
// which is -873187034.
int Animator::StringToHash(std::string_view name) { return static_cast<int>(Crc32(name)); }

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnable() {
  if (Engine* e = Engine::current()) e->GetSystem<AnimatorSystem>().Add(this);
}

void Animator::OnDisable() {
  if (Engine* e = Engine::current())
    if (auto* s = e->FindSystem<AnimatorSystem>()) s->Remove(this);
  // Unless the state is kept, parameter values are lost too, and the next enable starts from the
  // default states.
  if (!keepStateOnDisable_) Rebind();
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  warned_.clear();
  Rebind();
}

// Refills params_ and layers_, so a Param pointer or LayerState reference taken earlier is no
// longer valid. Without a controller both stay empty.
void Animator::Rebind() {
  params_.clear();
  layers_.clear();
  deltaPosition_ = velocity_ = Vector3::zero;
  if (!controller_) return;
  for (const auto& p : controller_->parameters()) {
    Param q;
    q.name = p.name;
    q.hash = StringToHash(p.name);
    q.type = p.type;
    q.f = p.defaultFloat;
    q.i = p.defaultInt;
    // A trigger starts unset whatever default the controller gives it.
    q.b = p.type == AnimatorControllerParameterType::Trigger ? false : p.defaultBool;
    params_.push_back(std::move(q));
  }
  for (const auto& layer : controller_->layers()) {
    LayerState ls;
    // A negative index leaves the layer idle: Evaluate passes over it until Play or a cross-fade
    // enters a state.
    ls.current = layer.DefaultStateIndex();
    layers_.push_back(ls);
  }
}

void Animator::WarnMissing(std::string_view name) {
  // Once per name: a missing parameter is usually written every frame.
  if (!warned_.insert(std::string(name)).second) return;
  if (!controller_) {
    Debug::LogWarning("Animator is not playing an AnimatorController");
  } else {
    Debug::LogWarning(fmt::format("Parameter '{}' does not exist.", name));
  }
}

Animator::Param* Animator::Find(std::string_view name, bool warn) {
  for (auto& p : params_)
    if (p.name == name) return &p;
  if (warn) WarnMissing(name);
  return nullptr;
}

Animator::Param* Animator::Find(int id, bool warn) {
  for (auto& p : params_)
    if (p.hash == id) return &p;
  // The warning is remembered under the id's digits, so a parameter missing both by name and by id
  // warns once for each.
  if (warn) WarnMissing(std::to_string(id));
  return nullptr;
}

// This lookup does not warn, so the getters quietly return 0 or false for an unknown parameter.
const Animator::Param* Animator::Find(int id) const {
  for (const auto& p : params_)
    if (p.hash == id) return &p;
  return nullptr;
}

bool Animator::HasParameter(std::string_view name) const { return Find(StringToHash(name)) != nullptr; }

// The setters taking a name look it up as text first so that a warning can show it; the id
// overload would only print a number.
void Animator::SetFloat(std::string_view name, float value) {
  if (Find(name, true)) SetFloat(StringToHash(name), value);
}
void Animator::SetFloat(int id, float value) {
  if (Param* p = Find(id, true)) {
    p->f = value;
    // A direct write also stops the damping, so a later damped set starts from rest.
    p->dampVelocity = 0;
  }
}
void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
  if (!Find(name, true)) return;
  SetFloat(StringToHash(name), value, dampTime, deltaTime);
}
void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
  Param* p = Find(id, true);
  if (!p) return;
  if (dampTime <= 0) {
    p->f = value;
    p->dampVelocity = 0;
    return;
  }
  // Moves only part of the way and keeps its speed in dampVelocity, so it has to be called every
  // frame to reach the value.
  p->f = Mathf::SmoothDamp(p->f, value, p->dampVelocity, dampTime, deltaTime);
}
float Animator::GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
float Animator::GetFloat(int id) const {
  const Param* p = Find(id);
  return p ? p->f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Find(name, true)) SetInteger(StringToHash(name), value);
}
// The type is not checked. Each kind has its own field, so an integer written to a Float parameter
// is not what its conditions read.
void Animator::SetInteger(int id, int value) {
  if (Param* p = Find(id, true)) p->i = value;
}
int Animator::GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
int Animator::GetInteger(int id) const {
  const Param* p = Find(id);
  return p ? p->i : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Find(name, true)) SetBool(StringToHash(name), value);
}
void Animator::SetBool(int id, bool value) {
  if (Param* p = Find(id, true)) p->b = value;
}
bool Animator::GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
bool Animator::GetBool(int id) const {
  const Param* p = Find(id);
  return p && p->b;
}
void Animator::SetTrigger(std::string_view name) {
  if (Find(name, true)) SetTrigger(StringToHash(name));
}
// Triggers share the bool field and stay set across frames until a transition spends them or
// something resets them.
void Animator::SetTrigger(int id) {
  if (Param* p = Find(id, true)) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Find(name, true)) ResetTrigger(StringToHash(name));
}
void Animator::ResetTrigger(int id) {
  if (Param* p = Find(id, true)) p->b = false;
}

// Not wrapped for loops: 5 s into a 2 s state is 2.5, the middle of the third round. The floor on
// the length keeps a state of zero length from dividing by zero.
double Animator::Norm(const AnimatorControllerLayer& layer, int state, double time) const {
  if (state < 0) return 0;
  const double len = std::max(1e-4f, layer.states[static_cast<std::size_t>(state)].length);
  return time / len;
}

bool Animator::Holds(const AnimatorCondition& c) const {
  const Param* p = Find(StringToHash(c.parameter));
  // An unknown parameter fails every mode, IfNot included.
  if (!p) return false;
  const bool isFloat = p->type == AnimatorControllerParameterType::Float;
  const double v = isFloat ? p->f : p->i;
  switch (c.mode) {
    case AnimatorConditionMode::If:
      return p->b;
    case AnimatorConditionMode::IfNot:
      return !p->b;
    case AnimatorConditionMode::Greater:
      return v > c.threshold;
    case AnimatorConditionMode::Less:
      return v < c.threshold;
    case AnimatorConditionMode::Equals:
      // Integers compare with the threshold cut to a whole number, 2.9 counting as 2, while
      // Greater and Less use it uncut.
      return isFloat ? p->f == c.threshold : p->i == static_cast<int>(c.threshold);
    case AnimatorConditionMode::NotEqual:
      return isFloat ? p->f != c.threshold : p->i != static_cast<int>(c.threshold);
  }
  return false;
}

bool Animator::Ready(const AnimatorStateTransition& t, const AnimatorState& s, double prevNorm, double norm) const {
  // With neither an exit time nor a condition, a transition would fire at once, so it is never
  // taken.
  if (!t.hasExitTime && t.conditions.empty()) return false;
  for (const auto& c : t.conditions)
    if (!Holds(c)) return false;
  if (!t.hasExitTime) return true;
  const double e = t.exitTime;
  // Outside loops, or from 1 up, the exit time is a plain threshold that stays passed. In a loop
  // with exit time 0.75, going from 1.7 to 1.8 lifts the floor from 0 to 1 and fires; 1.8 to 1.9
  // does not. The last clause serves the start of a state, where an exit time of 0 would cross no
  // whole number.
  if (!s.loop || e >= 1) return norm >= e;
  // Below 1 the exit time comes round again on every loop: taken on the frame it is passed.
  return std::floor(norm - e) > std::floor(prevNorm - e) || (prevNorm <= 0 && norm >= e);
}

void Animator::Enter(LayerState& ls, int state, double duration, double offsetNorm,
                     const AnimatorControllerLayer& layer) {
  const double len = std::max(1e-4f, layer.states[static_cast<std::size_t>(state)].length);
  // An immediate switch drops any blend. Past this branch duration is above 0, which Evaluate
  // needs when it divides by it.
  if (duration <= 0 || ls.current < 0) {
    ls.current = state;
    ls.time = offsetNorm * len;
    ls.justEntered = true;
    ls.next = -1;
    return;
  }
  ls.next = state;
  // The offset is a fraction of the target's length: 0.5 of a 2 s state starts it at 1 s.
  ls.nextTime = offsetNorm * len;
  ls.elapsed = 0;
  ls.duration = duration;
}

void Animator::Take(const AnimatorStateTransition& t, LayerState& ls, const AnimatorControllerLayer& layer) {
  int dest = -1;
  for (std::size_t i = 0; i < layer.states.size(); ++i)
    if (layer.states[i].name == t.destinationState) dest = static_cast<int>(i);
  // Leaves before the triggers are cleared, so an unknown destination does not use them up.
  if (dest < 0) return;
  // A trigger is spent by the transition it fires.
  for (const auto& c : t.conditions) {
    Param* p = Find(StringToHash(c.parameter), false);
    if (p && p->type == AnimatorControllerParameterType::Trigger) p->b = false;
  }
  Enter(ls, dest, t.duration, t.offset, layer);
}

void Animator::Evaluate(float deltaTime) {
  deltaPosition_ = velocity_ = Vector3::zero;
  if (!controller_) return;
  const double dt = static_cast<double>(deltaTime) * speed_;
  const auto& layers = controller_->layers();
  Vector3 rootVelocity;
  // layers_ dates from the last Rebind, so both sizes bound the loop.
  for (std::size_t li = 0; li < layers.size() && li < layers_.size(); ++li) {
    const AnimatorControllerLayer& layer = layers[li];
    LayerState& ls = layers_[li];
    if (ls.current < 0 || ls.current >= static_cast<int>(layer.states.size())) continue;
    const AnimatorState* cur = &layer.states[static_cast<std::size_t>(ls.current)];
    // A state just entered counts from 0 even when it began at an offset: entered at 0.9, it has
    // already passed an exit time of 0.75.
    const double prevNorm = ls.justEntered ? 0.0 : Norm(layer, ls.current, ls.time);
    ls.justEntered = false;
    ls.time += dt * cur->speed;
    const double norm = Norm(layer, ls.current, ls.time);

    // Only the first layer moves the root.
    if (li == 0) rootVelocity = cur->rootVelocity * cur->speed;
    if (ls.next >= 0) {
      const AnimatorState& nxt = layer.states[static_cast<std::size_t>(ls.next)];
      ls.nextTime += dt * nxt.speed;
      ls.elapsed += dt;
      const float w = static_cast<float>(std::min(1.0, ls.elapsed / ls.duration));
      if (li == 0) rootVelocity = Vector3::Lerp(rootVelocity, nxt.rootVelocity * nxt.speed, w);
      if (ls.elapsed >= ls.duration) {
        ls.current = ls.next;
        // The target has been running during the blend and keeps its place.
        ls.time = ls.nextTime;
        ls.next = -1;
      }
      // No transition is tested while a blend runs, nor on the frame that ends it; a trigger set
      // meanwhile waits.
      continue;
    }

    const AnimatorStateTransition* chosen = nullptr;
    // Any-state transitions come before the state's own, and in each list the first ready one
    // wins. Exit times are judged by the current state's clock.
    for (const auto& t : layer.anyStateTransitions) {
      if (!t.canTransitionToSelf && t.destinationState == cur->name) continue;
      if (Ready(t, *cur, prevNorm, norm)) {
        chosen = &t;
        break;
      }
    }
    if (!chosen) {
      for (const auto& t : cur->transitions) {
        if (Ready(t, *cur, prevNorm, norm)) {
          chosen = &t;
          break;
        }
      }
    }
    // Taken after the clocks have moved, so this frame's root motion still belongs to the old
    // state.
    if (chosen) Take(*chosen, ls, layer);
  }

  // A paused or zero-length step keeps the zero motion set at the top and avoids dividing by 0.
  if (dt != 0) {
    deltaPosition_ = transform()->rotation() * (rootVelocity * static_cast<float>(dt));
    velocity_ = deltaPosition_ / static_cast<float>(dt);
  }
  // Gathered before any is called, so a receiver that adds or removes components does not disturb
  // the walk over them.
  std::vector<AnimatorMoveReceiver*> receivers;
  for (Component* c : gameObject()->components())
    if (auto* r = dynamic_cast<AnimatorMoveReceiver*>(c); r && c->enabled()) receivers.push_back(r);
  // One enabled receiver is enough to take over the movement: the transform is then left alone
  // here, even with root motion applied.
  if (!receivers.empty()) {
    for (auto* r : receivers) r->OnAnimatorMove();
  } else if (applyRootMotion_ && deltaPosition_ != Vector3::zero) {
    transform()->SetPosition(transform()->position() + deltaPosition_);
  }
}

AnimatorStateInfo Animator::Info(int layer, int state, double time) const {
  AnimatorStateInfo info;
  if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers().size()) || state < 0) return info;
  const auto& l = controller_->layers()[static_cast<std::size_t>(layer)];
  const auto& s = l.states[static_cast<std::size_t>(state)];
  info.shortNameHash = StringToHash(s.name);
  info.fullPathHash = StringToHash(l.name + "." + s.name);
  info.tagHash = StringToHash(s.tag);
  info.normalizedTime = static_cast<float>(Norm(l, state, time));
  // The length is reported as playing time: 2 s at a state speed of 2 reads as 1 s. At speed 0 it
  // never ends, hence infinity.
  const float rate = std::fabs(s.speed * speed_);
  info.length = rate > 0 ? s.length / rate : std::numeric_limits<float>::infinity();
  info.speed = s.speed;
  info.loop = s.loop;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  const LayerState& ls = layers_[static_cast<std::size_t>(layer)];
  return Info(layer, ls.current, ls.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  const LayerState& ls = layers_[static_cast<std::size_t>(layer)];
  return ls.next >= 0 ? Info(layer, ls.next, ls.nextTime) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].next >= 0;
}

// Accepts "State" or "Layer.State". A negative layer searches them all, and the one found is
// written back, so callers can index with it after a successful result.
int Animator::Locate(std::string_view stateName, int& layer) const {
  if (!controller_) return -1;
  const auto& layers = controller_->layers();
  for (std::size_t li = 0; li < layers.size(); ++li) {
    if (layer >= 0 && static_cast<int>(li) != layer) continue;
    const auto& l = layers[li];
    for (std::size_t si = 0; si < l.states.size(); ++si) {
      const auto& s = l.states[si];
      if (s.name == stateName || l.name + "." + s.name == stateName) {
        layer = static_cast<int>(li);
        return static_cast<int>(si);
      }
    }
  }
  return -1;
}

bool Animator::HasState(int layer, std::string_view stateName) const { return Locate(stateName, layer) >= 0; }

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  const int state = Locate(stateName, layer);
  // The controller may have gained layers since the last Rebind, and those have no playing state
  // yet.
  if (state < 0 || layer >= layerCount()) {
    Debug::LogWarning(fmt::format("Animator.GotoState: State could not be found: {}", stateName));
    return;
  }
  LayerState& ls = layers_[static_cast<std::size_t>(layer)];
  const auto& l = controller_->layers()[static_cast<std::size_t>(layer)];
  // Without a time, playing the state already playing keeps its place.
  double norm = std::isinf(normalizedTime) ? (ls.current == state ? Norm(l, state, ls.time) : 0.0) : normalizedTime;
  // The time to keep was read above, before current is cleared here.
  ls.next = -1;
  ls.current = -1;
  Enter(ls, state, 0, norm, l);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
  // A copy, so that a layer of -1 resolves to the real one before its current state is read.
  int l = layer;
  if (Locate(stateName, l) < 0 || l >= layerCount()) {
    Debug::LogWarning(fmt::format("Animator.GotoState: State could not be found: {}", stateName));
    return;
  }
  const AnimatorStateInfo cur = GetCurrentAnimatorStateInfo(l);
  // The duration is a fraction of the current state's length: 0.25 of 2 s blends for 0.5 s. A
  // stopped state has infinite length and gives 0, an immediate switch.
  const float seconds = normalizedTransitionDuration * (std::isfinite(cur.length) ? cur.length : 0.0f);
  CrossFadeInFixedTime(stateName, seconds, l, normalizedTimeOffset);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float transitionSeconds, int layer,
                                    float normalizedTimeOffset) {
  const int state = Locate(stateName, layer);
  if (state < 0 || layer >= layerCount()) {
    Debug::LogWarning(fmt::format("Animator.GotoState: State could not be found: {}", stateName));
    return;
  }
  LayerState& ls = layers_[static_cast<std::size_t>(layer)];
  // A blend under way is cut short: its target becomes the current state at the time it had
  // reached, and the new blend starts from there.
  if (ls.next >= 0) {
    ls.current = ls.next;
    ls.time = ls.nextTime;
    ls.next = -1;
  }
  Enter(ls, state, transitionSeconds, normalizedTimeOffset, controller_->layers()[static_cast<std::size_t>(layer)]);
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
  const int i = static_cast<int>(bone);
  if (i < 0 || i >= kHumanBoneCount) return nullptr;
  if (Transform* t = bones_[static_cast<std::size_t>(i)].get()) return t;
  // The result is not stored, so a bone that was not assigned costs a walk of the hierarchy on
  // every call.
  return FindNamed(transform(), kBoneNames[static_cast<std::size_t>(i)]);
}

void Animator::SetBoneTransform(HumanBodyBones bone, Transform* t) {
  const int i = static_cast<int>(bone);
  if (i >= 0 && i < kHumanBoneCount) bones_[static_cast<std::size_t>(i)] = t;
}

// One bone found is enough. When none is, every bone name has been searched through the whole
// hierarchy.
bool Animator::isHuman() const {
  for (int i = 0; i < kHumanBoneCount; ++i)
    if (GetBoneTransform(static_cast<HumanBodyBones>(i))) return true;
  return false;
}
