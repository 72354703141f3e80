/*
 * Defines the state machines and keyframed poses of the diver and the speargun, and plays those
 * poses on scene parts. The controllers decide which state is current; PosePlayer finds the clip
 * of the same name and blends its two neighbouring keys. State names must therefore agree between
 * controller and clips, and track names must match transforms under the player. Poses are added to
 * a rest pose captured in Start, so offsets do not pile up from frame to frame.
 */
#include "game/diver/scene/DiverAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"

std::shared_ptr<AnimatorController> DiverAnimatorController() {
  auto c = std::make_shared<AnimatorController>("Diver");
  for (const char* b : {"ShouldDive", "Grounded", "Jump", "FreeFall"}) c->AddParameter(b, AnimatorControllerParameterType::Bool);
  c->AddParameter("onDeath", AnimatorControllerParameterType::Trigger);
  c->AddParameter("onDiveTrigger", AnimatorControllerParameterType::Trigger);
  c->AddParameter("onAirTrigger", AnimatorControllerParameterType::Trigger);
  for (const char* f : {"Speed", "MotionSpeed"}) c->AddParameter(f, AnimatorControllerParameterType::Float);
  auto& layer = c->baseLayer();
  layer.AddState("Swim", 2.0f, true);
  layer.AddState("Dive", 1.0f, false);
  layer.AddState("Death", 1.5f, false);
  // One bool drives both directions: unless death interrupts, Dive holds until ShouldDive is
  // cleared, however long the clip is.
  layer.AddTransition("Swim", "Dive").When("ShouldDive").Duration(0.1f);
  layer.AddTransition("Dive", "Swim").WhenNot("ShouldDive").Duration(0.3f);
  // Barring a transition to itself keeps a repeated onDeath from restarting the death pose.
  layer.AddAnyStateTransition("Death").When("onDeath").Duration(0.2f).canTransitionToSelf = false;
  // Death has no timed exit; the diver stays in it until onDiveTrigger is raised.
  layer.AddTransition("Death", "Swim").When("onDiveTrigger");
  return c;
}

std::shared_ptr<AnimatorController> SpeargunAnimatorController() {
  auto c = std::make_shared<AnimatorController>("Speargun");
  for (const char* t : {"Shoot", "Reload", "onDeath"}) c->AddParameter(t, AnimatorControllerParameterType::Trigger);
  for (const char* b : {"Swim", "Death"}) c->AddParameter(b, AnimatorControllerParameterType::Bool);
  auto& layer = c->baseLayer();
  layer.AddState("Idle", 3.0f, true);
  layer.AddState("Shoot", 0.4f, false);
  layer.AddState("Reload", 0.8f, false);
  layer.AddState("Death", 1.0f, false);
  layer.AddAnyStateTransition("Shoot").When("Shoot").Duration(0.02f);
  layer.AddAnyStateTransition("Reload").When("Reload").Duration(0.05f);
  layer.AddAnyStateTransition("Death").When("onDeath").Duration(0.1f).canTransitionToSelf = false;
  // Shoot and Reload return to Idle by themselves after one full play, whereas Death waits for its
  // bool. That bool must be true when onDeath fires, or the way back to Idle is open at once.
  layer.AddTransition("Shoot", "Idle").ExitTime(1).Duration(0.1f);
  layer.AddTransition("Reload", "Idle").ExitTime(1).Duration(0.1f);
  layer.AddTransition("Death", "Idle").WhenNot("Death").Duration(0.2f);
  return c;
}

// The static vector is built on the first call and lives until the program ends, so PosePlayer can
// hold a plain pointer to it. Swim's first and last keys are equal, which lets it loop without a
// jump.
const std::vector<PoseClip>& DiverClips() {
  // The body floats level, gently rolling; the dive tips it head first; the death rolls it over.
  static const std::vector<PoseClip> clips{
      {"Swim", {{"Body", {{0, {0, 0, 0}, {0, 0, 0}}, {0.5f, {0, 0.05f, 0}, {0, 0, 2}}, {1, {0, 0, 0}, {0, 0, 0}}}}}},
      {"Dive", {{"Body", {{0, {0, 0, 0}, {0, 0, 0}}, {0.4f, {0, 0.4f, 0.3f}, {30, 0, 0}}, {1, {0, -0.6f, 1.0f}, {80, 0, 0}}}}}},
      {"Death", {{"Body", {{0, {0, 0, 0}, {0, 0, 0}}, {1, {0, -0.3f, 0}, {20, 0, 160}}}}}},
  };
  return clips;
}

// Shoot and Reload begin displaced and end at rest, so the kick is immediate and only the recovery
// is animated. Halfway through Shoot the stock is 0.03 back and tilted -4 degrees.
const std::vector<PoseClip>& SpeargunClips() {
  // The kick of a shot, the arrow drawn back in on a reload, the gun dropped at death.
  static const std::vector<PoseClip> clips{
      {"Idle", {{"Stock", {{0, {0, 0, 0}, {0, 0, 0}}, {0.5f, {0, 0.004f, 0}, {0.5f, 0, 0}}, {1, {0, 0, 0}, {0, 0, 0}}}}}},
      {"Shoot", {{"Stock", {{0, {0, 0, -0.06f}, {-8, 0, 0}}, {1, {0, 0, 0}, {0, 0, 0}}}}}},
      {"Reload", {{"ArrowParent", {{0, {0, 0, -0.2f}, {0, 0, 0}}, {1, {0, 0, 0}, {0, 0, 0}}}}}},
      {"Death", {{"Stock", {{0, {0, 0, 0}, {0, 0, 0}}, {1, {0, -0.25f, 0}, {40, 0, 30}}}}}},
  };
  return clips;
}

void PosePlayer::Start() {
  if (!animator) animator = GetComponent<Animator>();
  if (!clips) return;
  for (const auto& clip : *clips)
    for (const auto& track : clip.tracks) {
      // Several clips can move the same part; binding it once keeps a single rest pose for it.
      if (Find(track.part)) continue;
      Transform* t = transform()->Find(track.part);
      if (!t) continue;
      parts_.push_back({track.part, Bound{t, t->localPosition(), t->localEulerAngles()}});
    }
}

// The pointer leads into parts_ and would dangle if the vector grew; only Start adds to it.
PosePlayer::Bound* PosePlayer::Find(const std::string& name) {
  for (auto& [n, b] : parts_)
    if (n == name) return &b;
  return nullptr;
}

void PosePlayer::LateUpdate() {
  if (!animator || !clips) return;
  const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  for (const auto& clip : *clips) {
    if (!info.IsName(clip.state)) continue;
    // A looping state's time keeps counting, so only its fraction is used: 2.25 becomes 0.25.
    // Other states stop at 1 and hold their last key.
    const float t = info.loop ? info.normalizedTime - std::floor(info.normalizedTime) : Mathf::Clamp01(info.normalizedTime);
    for (const auto& track : clip.tracks) {
      Bound* b = Find(track.part);
      if (!b || !b->part || track.keys.empty()) continue;
      // Starting at 1 guarantees a previous key. In Swim at t = 0.75 the search stops at the key
      // for 1, giving u = 0.5 and a roll of 1 degree. With a single key, or past the last one,
      // both ends are the same key, the span is 0 and u becomes 1.
      std::size_t i = 1;
      while (i < track.keys.size() && track.keys[i].time < t) ++i;
      const PoseKey& k1 = track.keys[std::min(i, track.keys.size() - 1)];
      const PoseKey& k0 = track.keys[i - 1];
      const float span = k1.time - k0.time;
      const float u = span > 0 ? Mathf::Clamp01((t - k0.time) / span) : 1;
      b->part->SetLocalPosition(b->restPosition + Vector3::Lerp(k0.position, k1.position, u));
      // Angles are blended per component, so Death's 160 degree roll passes through 80 at the
      // midpoint.
      b->part->SetLocalEulerAngles(b->restEuler + Vector3::Lerp(k0.euler, k1.euler, u));
    }
    return;
  }
}
