#pragma once
#include "engine/scene/Component.h"

/// The older world generator's graphics level, kept in its own preference. It is not the tier
/// the game applies (that one lives in the profile).
class Global : public Component {
 public:
  /// The preference "Graphics"; 0 when it was never written.
  static int Graphics();
  /// Written without a flush: the next save of the preference store carries it.
  static void SetGraphics(int value);

  bool wantsFrameCalls() const override { return false; }
};
