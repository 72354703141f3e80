/*
 * Drives the overlay's timing and tweens. Init parks the circles off screen and makes the picture
 * and texts transparent; Show stamps the start time and slides the circles in, and the end of the
 * first slide lets RevealPieces fade in the rest. Update fills the bar from the same start time
 * and, once the loading time is over, calls Close, which asks the UIView to hide this view. Init
 * has to run before Show, since Show slides to the position that Init stores.
 */
#include "game/screens/transitions/PreloaderUI.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/views/UIView.h"

void PreloaderUI::Init(UIView* view) {
  uiView = view;
  // Content already active in the scene counts as showing without a call to Show; startTime then
  // keeps its initial 0.
  isShow = content && content->activeInHierarchy();
  if (circle1 && circle2) {
    // Read before the loop moves the circles; both later slide to this one spot, taken from
    // circle1.
    circleStartPosition = circle1->anchoredPosition();
    for (RectTransform* c : {circle1.get(), circle2.get()})
      c->SetAnchoredPosition(Vector2(OffScreenX(c), c->anchoredPosition().y));
  }
  if (diverImage) diverImage->SetColor(transparent);
  if (topText) topText->SetColor(transparent);
  if (bottomText) bottomText->SetColor(transparent);
  if (PlatformSDKs::currentPlatform == CurrentPlatform::CrazyGame) loadingTime = 2;
}

// A circle 400 wide on a 1920 screen gives x = 2320.
float PreloaderUI::OffScreenX(RectTransform* circle) const {
  return circle->rect().width + static_cast<float>(Screen::width());
}

void PreloaderUI::Show() {
  if (content) content->SetActive(true);
  isShow = true;
  startTime = Time::time();
  // The timer is already running here, so an overlay without these pieces still fills its bar and
  // closes.
  if (!background || !circle1 || !circle2) return;
  Tweens::AnchorPos(circle1.get(), circleStartPosition, duration).OnComplete([this] { RevealPieces(); });
  Tweens::AnchorPos(circle2.get(), circleStartPosition, duration);
}

void PreloaderUI::RevealPieces() {
  // The pulse and the shakes run for good once started; a later showing only fades again.
  const bool first = !pulseStarted_;
  // Both callbacks carry a copy of first, because this flag is already true when their fades end.
  pulseStarted_ = true;
  if (diverImage) {
    Image* picture = diverImage.get();
    Tweens::Fade(picture, 1, duration).OnComplete([picture, first] {
      if (!first) return;
      Tweens::Scale(picture->transform(), 0.85f, 1).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    });
  }
  for (Text* line : {topText.get(), bottomText.get()}) {
    if (!line) continue;
    Tweens::Fade(line, 1, duration).OnComplete([line, first] {
      if (!first) return;
      Tweens::ShakePosition(line->transform(), 1, Vector3(10, 0, 0), 10, 0, false, false).SetLoops(-1);
    });
  }
}

void PreloaderUI::Update() {
  if (!isShow) return;
  const float now = Time::time();
  // Started at 10 with a loading time of 2, the bar stands at 0.25 when the clock reads 10.5.
  if (progress && loadingTime > 0) progress->SetFillAmount(std::clamp((now - startTime) / loadingTime, 0.f, 1.f));
  // A death splash on the same object holds the overlay while it shows; it closes it itself.
  for (iSimpleView* v : gameObject()->GetComponents<iSimpleView>())
    if (v->isSplashDeathView() && gameObject()->activeInHierarchy()) return;
  if (PlatformSDKs::currentPlatform == CurrentPlatform::Yandex) return;
  if (loadingTime > 0 && now > startTime + loadingTime) Close();
}

// isShow stays true until Hide runs, so Update may ask again on the next frame.
void PreloaderUI::Close() {
  if (uiView) uiView->HideView(_equipViewTypes);
}

void PreloaderUI::Hide() {
  isShow = false;
  if (diverImage) Tweens::Fade(diverImage.get(), 0, duration);
  if (topText) Tweens::Fade(topText.get(), 0, duration);
  if (bottomText) Tweens::Fade(bottomText.get(), 0, duration);
  if (circle1 && circle2) {
    RectTransform* first = circle1.get();
    Tweens::AnchorPosX(first, OffScreenX(first), duration).OnComplete([this] {
      if (content) content->SetActive(false);
    });
    Tweens::AnchorPosX(circle2.get(), OffScreenX(circle2.get()), duration);
  }
  if (content) content->SetActive(false);
}
