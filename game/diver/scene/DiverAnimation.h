#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Animator;
class AnimatorController;
class Transform;

/// One key of a pose clip: at a normalised time, a part's local offset and angles.
struct PoseKey {
  float time = 0;
  Vector3 position;
  Vector3 euler;
};

/// A keyframed clip of one animator state: the keys of each named part.
struct PoseClip {
  std::string state;
  struct Track {
    std::string part;
    std::vector<PoseKey> keys;
  };
  std::vector<Track> tracks;
};

/// The diver's state machine: parameters "ShouldDive", "onDeath", "Speed", "Grounded", "Jump",
/// "FreeFall", "MotionSpeed", and the states Seated, Dive, Swim and Death.
std::shared_ptr<AnimatorController> DiverAnimatorController();
/// The speargun's: "Shoot", "Reload", "Swim", "Death", "onDeath" with Idle, Shoot, Reload, Death.
std::shared_ptr<AnimatorController> SpeargunAnimatorController();
/// The clips of both, as authored data.
const std::vector<PoseClip>& DiverClips();
const std::vector<PoseClip>& SpeargunClips();

/// Plays the pose clips of its animator's current state on the named rigid parts below it.
class PosePlayer : public Component {
 public:
  Ref<Animator> animator;
  const std::vector<PoseClip>* clips = nullptr;

  void Start() override;
  void LateUpdate() override;

 private:
  struct Bound {
    Ref<Transform> part;
    Vector3 restPosition, restEuler;
  };
  std::vector<std::pair<std::string, Bound>> parts_;
  Bound* Find(const std::string& name);
};
