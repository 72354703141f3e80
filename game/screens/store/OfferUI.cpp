/*
 * Slides an offer panel in and out vertically and writes its countdown while it is showing. Init
 * must run first: it records the resting height that both slides use and sets the deadline, which
 * later showings share. Show does not test the limits itself, so an opener asks CanShow
 * beforehand.
 */
#include "game/screens/store/OfferUI.h"

#include <cmath>

#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"

void OfferUI::Init(UIView* view) {
  uiView = view;
  if (rectTransform) {
    startPos = rectTransform->anchoredPosition().y;
    rectTransform->SetAnchoredPosition(Vector2(rectTransform->anchoredPosition().x, startPos - initPos));
  }
  startTime = DateTime::Now().AddMinutes(20);
}

bool OfferUI::CanShow() const {
  if (offerShownCnt > 2) return false;
  // Show stores the next permitted time here, not the last one: a showing at 100 with a delay of
  // 120 blocks until after 220.
  return Time::time() > lastTimerShown;
}

void OfferUI::Show() {
  if (content) content->SetActive(true);
  StartRoutine(SlideIn());
  isShowing = true;
  offerShownCnt += 1;
  lastTimerShown = Time::time() + delayOfferShownTimer;
}

Routine OfferUI::SlideIn() {
  if (rectTransform) {
    rectTransform->SetAnchoredPosition(Vector2(rectTransform->anchoredPosition().x, startPos - initPos));
    Tweens::AnchorPosY(rectTransform.get(), startPos, fadeTime).SetEase(Ease::Linear);
  }
  co_await Seconds(fadeTime);
}

void OfferUI::Hide() {
  isShowing = false;
  StartRoutine(SlideOut());
}

Routine OfferUI::SlideOut() {
  if (rectTransform) Tweens::AnchorPosY(rectTransform.get(), startPos - initPos, fadeTime).SetEase(Ease::Linear);
  co_await Seconds(fadeTime);
  // Switched off after the slide's duration, or the panel would vanish before it had moved.
  if (content) content->SetActive(false);
}

std::string OfferUI::Countdown(double secondsLeft) {
  // Hours and the sign are not shown: past the deadline it counts the time since.
  const long long total = static_cast<long long>(std::fabs(secondsLeft));
  // 1199.6 seconds give 19:59, and 3725 give 02:05.
  return Format("{0:D2}:{1:D2}", static_cast<int>((total / 60) % 60), static_cast<int>(total % 60));
}

void OfferUI::Update() {
  if (!isShowing || !timer) return;
  timer->SetText(Countdown(startTime.SecondsSince(DateTime::Now())));
}
