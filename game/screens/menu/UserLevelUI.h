#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The badge with the player's user level as two digits and his progress through that level.
/// It is refreshed each time it is enabled, not while it stays shown.
class UserLevelUI : public Component {
 public:
  Ref<Text> userLevel;
  /// Filled by the share of the present level already earned.
  Ref<Image> userExperience;

  void OnEnable() override;
  bool wantsFrameCalls() const override { return false; }
};
