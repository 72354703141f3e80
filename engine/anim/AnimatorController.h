#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

/// A parameter the state machine reads, with its starting value.
struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

/// If / IfNot test a bool or trigger; the others compare an int or float with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

/// A way out of a state (or out of any state). It is taken when all its conditions hold and,
/// with an exit time, once the state's normalised time passes it; with no condition and no exit
/// time it is never taken.
struct AnimatorStateTransition {
  std::string destinationState;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  /// In normalised time of the source state; below 1 it is tested again on every loop.
  float exitTime = 0.75f;
  /// Seconds the two states blend.
  float duration = 0.25f;
  /// Normalised time the destination starts at.
  float offset = 0;
  /// Any-state transitions only: whether the destination may be entered again while current.
  bool canTransitionToSelf = true;

  AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, float threshold, std::string parameter) {
    conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
  }
  /// Shorthand for a bool or trigger that must be set.
  AnimatorStateTransition& When(std::string parameter) {
    return AddCondition(AnimatorConditionMode::If, 0, std::move(parameter));
  }
  AnimatorStateTransition& WhenNot(std::string parameter) {
    return AddCondition(AnimatorConditionMode::IfNot, 0, std::move(parameter));
  }
  AnimatorStateTransition& ExitTime(float normalized) {
    hasExitTime = true;
    exitTime = normalized;
    return *this;
  }
  AnimatorStateTransition& Duration(float seconds) {
    duration = seconds;
    return *this;
  }
};

/// A named state. With no skinned models the state is a clock: a length, a speed, a loop flag,
/// and the root motion it carries.
struct AnimatorState {
  std::string name;
  std::string tag;
  /// Seconds of one play-through at speed 1.
  float length = 1;
  float speed = 1;
  bool loop = true;
  /// Root motion while in this state, metres per second in the animated object's own space.
  Vector3 rootVelocity;
  std::deque<AnimatorStateTransition> transitions;

  AnimatorStateTransition& AddTransition(std::string destination) {
    transitions.emplace_back();
    transitions.back().destinationState = std::move(destination);
    return transitions.back();
  }
};

/// One state machine. Its first state is the default unless defaultState names another.
struct AnimatorControllerLayer {
  std::string name;
  std::string defaultState;
  std::deque<AnimatorState> states;
  std::deque<AnimatorStateTransition> anyStateTransitions;

  AnimatorState& AddState(std::string stateName, float length = 1, bool loop = true);
  /// The state of that name, or null.
  const AnimatorState* FindState(std::string_view stateName) const;
  AnimatorState* FindState(std::string_view stateName);
  /// A transition from a state already added (a missing source is created with length 1).
  AnimatorStateTransition& AddTransition(std::string_view from, std::string to);
  AnimatorStateTransition& AddAnyStateTransition(std::string to);
  /// Index of the state an animator starts in; -1 when there is none.
  int DefaultStateIndex() const;
};

/// The authored animation logic of a character or prop: parameters and layers of states. Shared
/// between animators; each animator keeps its own live values.
class AnimatorController {
 public:
  explicit AnimatorController(std::string name = "AnimatorController") : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);
  AnimatorControllerLayer& AddLayer(std::string name);
  /// The first layer, created ("Base Layer") when missing.
  AnimatorControllerLayer& baseLayer();

  const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
  const std::deque<AnimatorControllerLayer>& layers() const { return layers_; }

 private:
  std::string name_;
  std::vector<AnimatorControllerParameter> parameters_;
  std::deque<AnimatorControllerLayer> layers_;
};

using RuntimeAnimatorController = AnimatorController;
