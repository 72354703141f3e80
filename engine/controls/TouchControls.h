#pragma once
#include "engine/scene/Component.h"

class GameObject;

/// The root of the on-screen controls: shows or hides the whole set at once. Hiding deactivates
/// the children, so every stick, pad and button lets go of its input at the same moment.
class TouchControls : public Component {
 public:
  bool visible() const { return visible_; }
  void SetVisible(bool value);
  /// The first set of controls in the scene, or null.
  static TouchControls* Find();

  bool wantsFrameCalls() const override { return false; }

 private:
  bool visible_ = true;
};
