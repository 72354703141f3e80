#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/views/iSimpleView.h"

/// A short overlay over a loading or a change of scene: a bar that fills over the loading time,
/// two circles that slide in, a diver picture and two lines that fade in. It closes by itself.
class PreloaderUI : public Component, public iSimpleView {
 public:
  Ref<GameObject> content;
  Ref<Image> progress;
  /// Seconds until the overlay closes itself; 0 or less: never.
  float loadingTime = 0.5f;
  EquipViewTypes _equipViewTypes = EquipViewTypes::Preloader;
  bool isShow = false;
  float startTime = 0;
  /// The backdrop; without it nothing is animated.
  Ref<Image> background;
  Ref<RectTransform> circle1, circle2;
  Ref<Image> diverImage;
  Ref<Text> topText, bottomText;
  float duration = 0.5f;
  Vector2 circleStartPosition;
  Color transparent{1, 1, 1, 0};

  void Init(UIView* uiView) override;
  void Show() override;
  void Hide() override;
  EquipViewTypes GetType() const override { return _equipViewTypes; }
  GameObject* GetViewObject() const override { return gameObject(); }
  void Close();

  void Update() override;

 private:
  float OffScreenX(RectTransform* circle) const;
  void RevealPieces();
  UIView* uiView = nullptr;
  bool pulseStarted_ = false;
};
