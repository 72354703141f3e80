/*
 * Builds a controller's parameters, layers, states and transitions, and finds states by name. The
 * adders return a reference to the stored element for the caller to fill in. Destinations are kept
 * as unchecked names, so a destination state may be added after the transition.
 */
#include "engine/anim/AnimatorController.h"

AnimatorState& AnimatorControllerLayer::AddState(std::string stateName, float length, bool loop) {
  states.emplace_back();
  AnimatorState& s = states.back();
  s.name = std::move(stateName);
  s.length = length;
  s.loop = loop;
  return s;
}

const AnimatorState* AnimatorControllerLayer::FindState(std::string_view stateName) const {
  for (const auto& s : states)
    if (s.name == stateName) return &s;
  return nullptr;
}

AnimatorState* AnimatorControllerLayer::FindState(std::string_view stateName) {
  for (auto& s : states)
    if (s.name == stateName) return &s;
  return nullptr;
}

AnimatorStateTransition& AnimatorControllerLayer::AddTransition(std::string_view from, std::string to) {
  AnimatorState* s = FindState(from);
  // Add the source first: a later AddState of the same name appends a second state, and FindState
  // keeps returning this one, with length 1.
  if (!s) s = &AddState(std::string(from));
  return s->AddTransition(std::move(to));
}

AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string to) {
  anyStateTransitions.emplace_back();
  anyStateTransitions.back().destinationState = std::move(to);
  return anyStateTransitions.back();
}

int AnimatorControllerLayer::DefaultStateIndex() const {
  if (states.empty()) return -1;
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == defaultState) return static_cast<int>(i);
  // An unmatched defaultState falls back to the first state.
  return 0;
}

AnimatorControllerParameter& AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type) {
  for (auto& p : parameters_) {
    if (p.name == name) {
      // A repeated name changes the type but keeps the defaults already set.
      p.type = type;
      return p;
    }
  }
  parameters_.push_back({std::move(name), type});
  // Points into a vector, so adding another parameter can invalidate it.
  return parameters_.back();
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string name) {
  layers_.emplace_back();
  layers_.back().name = std::move(name);
  return layers_.back();
}

AnimatorControllerLayer& AnimatorController::baseLayer() {
  if (layers_.empty()) return AddLayer("Base Layer");
  return layers_.front();
}
