#pragma once
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/views/iSimpleView.h"

/// The timed offer panel: it slides in with a countdown to a deadline twenty minutes after the
/// run began, at most three times and two minutes apart.
class OfferUI : public Component, public iSimpleView {
 public:
  Ref<GameObject> content;
  Ref<Text> timer;
  Ref<RectTransform> rectTransform;
  float fadeTime = 0.2f;
  float initPos = 1350;
  float startPos = 0;
  /// The countdown's deadline on the device's clock.
  DateTime startTime;
  bool isShowing = false;
  int offerShownCnt = 0;
  float lastTimerShown = 0;
  float delayOfferShownTimer = 120;

  void Init(UIView* uiView) override;
  void Show() override;
  void Hide() override;
  EquipViewTypes GetType() const override { return EquipViewTypes::Offer; }
  GameObject* GetViewObject() const override { return gameObject(); }
  /// Whether an opener may show the panel now.
  bool CanShow() const;
  /// The panel's own close button.
  void SubscribeBtn() { Hide(); }
  /// The countdown as the panel writes it: minutes and seconds, two digits each.
  static std::string Countdown(double secondsLeft);

  void Update() override;

 private:
  Routine SlideIn();
  Routine SlideOut();
  UIView* uiView = nullptr;
};
