#pragma once
#include <array>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/HumanBodyBones.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

enum class AnimatorUpdateMode { Normal, UnscaledTime };

/// A component on the animator's object that takes the root motion itself: when one is present
/// the animator calls it after every update instead of moving the transform.
class AnimatorMoveReceiver {
 public:
  virtual ~AnimatorMoveReceiver() = default;
  virtual void OnAnimatorMove() = 0;
};

/// Plays a controller's state machines: keeps the parameters, the current state of each layer and
/// the blends between states, and produces root motion. The engine updates every enabled animator
/// once a frame after Update and the routines (so parameters set in Update act the same frame),
/// with the frame's game time (or real time in UnscaledTime mode), times speed.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  /// The name's hash, the same for the same text on every run.
  static int StringToHash(std::string_view name);

  const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
  /// Swaps the controller: parameters take the new one's defaults and every layer restarts.
  void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

  float speed() const { return speed_; }
  void SetSpeed(float value) { speed_ = value; }
  bool applyRootMotion() const { return applyRootMotion_; }
  void SetApplyRootMotion(bool value) { applyRootMotion_ = value; }
  /// When false, disabling the animator puts every parameter and layer back to the start.
  bool keepAnimatorControllerStateOnDisable() const { return keepStateOnDisable_; }
  void SetKeepAnimatorControllerStateOnDisable(bool value) { keepStateOnDisable_ = value; }
  AnimatorUpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

  /// World-space root movement of the last update.
  Vector3 deltaPosition() const { return deltaPosition_; }
  Quaternion deltaRotation() const { return Quaternion::identity; }
  /// deltaPosition over the last update's time.
  Vector3 velocity() const { return velocity_; }

  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  /// Moves the float toward value like a critically damped spring that gets there in about
  /// dampTime seconds; call it every frame with the frame's time.
  void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
  void SetFloat(int id, float value, float dampTime, float deltaTime);
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  void SetInteger(std::string_view name, int value);
  void SetInteger(int id, int value);
  int GetInteger(std::string_view name) const;
  int GetInteger(int id) const;
  void SetBool(std::string_view name, bool value);
  void SetBool(int id, bool value);
  /// A bool, or whether a trigger is set and not yet used.
  bool GetBool(std::string_view name) const;
  bool GetBool(int id) const;
  /// Sets a trigger: it stays set until a transition uses it or it is reset.
  void SetTrigger(std::string_view name);
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int id);
  bool HasParameter(std::string_view name) const;
  int parameterCount() const { return static_cast<int>(params_.size()); }

  int layerCount() const { return static_cast<int>(layers_.size()); }
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  /// The state being blended in; empty while the layer is not in a transition.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  /// Whether a layer (any, with -1) has a state of that name.
  bool HasState(int layer, std::string_view stateName) const;

  /// Jumps to a state now, at a normalised time (0 when not given). Layer -1: the first layer
  /// that has the state. An unknown state logs a warning and changes nothing.
  void Play(std::string_view stateName, int layer = -1,
            float normalizedTime = -std::numeric_limits<float>::infinity());
  /// Blends to a state over a fraction of the current state's length.
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = 0);
  /// Blends to a state over a number of seconds.
  void CrossFadeInFixedTime(std::string_view stateName, float transitionSeconds, int layer = -1,
                            float normalizedTimeOffset = 0);
  /// Parameters to their defaults and every layer to its default state.
  void Rebind();
  /// Runs the state machines for deltaTime seconds (speed applies); the engine calls it each frame.
  void Evaluate(float deltaTime);

  /// The transform of a humanoid bone: the one set for it, or else the first transform below the
  /// animator named after the bone. Null when there is none.
  Transform* GetBoneTransform(HumanBodyBones bone) const;
  void SetBoneTransform(HumanBodyBones bone, Transform* t);
  /// True when at least one humanoid bone is found.
  bool isHuman() const;

  void OnEnable() override;
  void OnDisable() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  struct Param {
    std::string name;
    int hash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float f = 0;
    int i = 0;
    bool b = false;
    float dampVelocity = 0;
  };
  struct LayerState {
    int current = -1;
    double time = 0;  // seconds of state time since the state was entered, offset included
    bool justEntered = true;
    int next = -1;
    double nextTime = 0;
    double elapsed = 0, duration = 0;
  };
  Param* Find(std::string_view name, bool warn);
  Param* Find(int id, bool warn);
  const Param* Find(int id) const;
  void WarnMissing(std::string_view name);
  bool Holds(const AnimatorCondition& c) const;
  bool Ready(const AnimatorStateTransition& t, const AnimatorState& s, double prevNorm, double norm) const;
  void Take(const AnimatorStateTransition& t, LayerState& ls, const AnimatorControllerLayer& layer);
  void Enter(LayerState& ls, int state, double duration, double offsetNorm, const AnimatorControllerLayer& layer);
  AnimatorStateInfo Info(int layer, int state, double time) const;
  int Locate(std::string_view stateName, int& layer) const;
  double Norm(const AnimatorControllerLayer& layer, int state, double time) const;

  std::shared_ptr<AnimatorController> controller_;
  std::vector<Param> params_;
  std::vector<LayerState> layers_;
  float speed_ = 1;
  bool applyRootMotion_ = false;
  bool keepStateOnDisable_ = false;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  Vector3 deltaPosition_, velocity_;
  std::array<Ref<Transform>, kHumanBoneCount> bones_{};
  std::set<std::string, std::less<>> warned_;
};
