#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class AdMediation;
class Button;
class Text;

/// What the window shows while the local advertising service plays an advertisement: a dark
/// screen over everything with a title, the seconds left and a close button. The service decides
/// what closing means (an early close of a rewarded advertisement pays nothing).
class AdPlaceholder : public Component {
 public:
  /// Above every other canvas of the game, popups and tips included.
  static constexpr int kSortingOrder = 30000;
  static constexpr const char* kTitleKey = "Advertisement";
  static constexpr const char* kCloseKey = "close";

  /// Builds the placeholder's canvas with its tree, hidden until an advertisement shows.
  static AdPlaceholder* Create();

  /// The full-screen panel; active only while an advertisement is on screen.
  Ref<GameObject> panel;
  Ref<Text> title;
  /// Whole seconds left, rounded up.
  Ref<Text> countdown;
  Ref<Button> closeButton;

  bool isShown() const { return panel && panel->activeSelf(); }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Show();
  void Hide();
  void UpdateCountdown();

  AdMediation* mediation_ = nullptr;
  SubscriptionSet subs_;
};
