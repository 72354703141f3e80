#pragma once
#include "engine/ui/UiBehaviour.h"

class GameObject;

/// Fades and switches off a whole subtree: its alpha multiplies every graphic below, and its flags
/// combine with those of the groups above unless it ignores them.
class CanvasGroup : public UiBehaviour {
 public:
  CanvasGroup() : UiBehaviour(kCanvasGroup) {}

  float alpha() const { return alpha_; }
  void SetAlpha(float v) { alpha_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
  /// Whether selectables below respond.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  /// Whether graphics below can be hit by the pointer (false lets it pass to what lies beneath).
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  /// Starts afresh instead of combining with the groups above.
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  /// Whether the groups on and above an object let its selectables respond.
  static bool AllowsInteraction(const GameObject* go);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};
