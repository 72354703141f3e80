/*
 * Moves one hand object by coroutines. Each public start method first calls StopHandAnimation,
 * then checks its objects, places the hand and starts either Tap, which is built from two Move
 * runs a round, or FigureEight. routine_ holds the running animation, and animationVersion lets a
 * Tap notice that it has been replaced.
 */
#include "game/screens/tutorial/HandAnimation.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

Transform* HandAnimation::Hand() const { return helpHand ? helpHand->transform() : nullptr; }

// Callers check helpHand first; it is used here without a test.
void HandAnimation::ShowHand(Vector3 at, Vector3 rotation) {
  helpHand->SetActive(true);
  helpHand->transform()->SetLocalEulerAngles(rotation);
  helpHand->transform()->SetPosition(at);
}

void HandAnimation::StopHandAnimation() {
  if (routine_) StopRoutine(routine_);
  routine_ = {};
  ++animationVersion;
  if (helpHand) helpHand->SetActive(false);
  isAnimating = false;
}

void HandAnimation::ShowHandAnimationToRect(RectTransform* rect, float offsetY) {
  StopHandAnimation();
  if (!helpHand || !rect) return;
  helpHand->SetActive(true);
  const Vector3 p = rect->position();
  auto* handRect = dynamic_cast<RectTransform*>(helpHand->transform());
  // Half the hand's height as drawn: a rectangle 200 high at scale 0.5 gives 50.
  const float half = (handRect ? handRect->rect().height : 0) * helpHand->transform()->lossyScale().y * 0.5f;
  Camera* cam = uiCamera ? uiCamera : Camera::main();
  const float h = static_cast<float>(Screen::height());
  const float screenY = cam ? cam->WorldToScreenPoint(p).y : p.y;
  const float v = h > 0 ? screenY / h : 0.5f;
  float d = startOffsetPixels;
  if (minTravelPixels > 0 && minTravelPixels > d) d = minTravelPixels;
  // The largest of the three distances wins: with the defaults 260 and 180, an offsetY of 40
  // changes nothing and the hand starts 260 away.
  const float offset = std::max(offsetY, d);
  Vector3 start, end, rotation;
  // A control at 300 of 1000 pixels gives 0.3, below the default 0.45, so the hand starts above it
  // and moves down; a higher control is approached from below.
  if (v <= screenYFromTopThreshold01) {
    rotation = rotationFromTop;
    start = p + Vector3(0, offset, 0);
    end = p - Vector3(0, half + endOffsetPixels, 0);
  } else {
    rotation = rotationFromBottom;
    start = p - Vector3(0, offset, 0);
    end = p + Vector3(0, half + endOffsetPixels, 0);
  }
  ShowHand(start, rotation);
  // Raised before Tap is built, since Tap keeps the number it is given.
  ++animationVersion;
  routine_ = StartRoutine(Tap(start, end, loops, animationVersion));
}

void HandAnimation::MoveHandAnimation(RectTransform* startRect, RectTransform* targetRect) {
  StopHandAnimation();
  if (!helpHand || !startRect || !targetRect) return;
  ShowHand(startRect->position(), {0, 0, 90});
  routine_ = StartRoutine(Tap(startRect->position(), targetRect->position(), 5, animationVersion));
}

void HandAnimation::MoveHandInInfinityLoop(RectTransform* rect, float length, float duration) {
  StopHandAnimation();
  if (!helpHand || !rect) return;
  ShowHand(rect->position(), {0, 0, 90});
  routine_ = StartRoutine(FigureEight(rect->position(), length, duration));
}

void HandAnimation::ShowHandAnimation2Points(Vector3 startPoint, Vector3 endPoint, float offsetY, float endOffsetX,
                                             Vector3 rotation) {
  StopHandAnimation();
  if (!helpHand) return;
  // Positive offsets move both ends left and down: offsetY 30 and endOffsetX 10 give (-10, -30,
  // 0).
  const Vector3 shift(-endOffsetX, -offsetY, 0);
  ShowHand(startPoint, rotation);
  routine_ = StartRoutine(Tap(startPoint + shift, endPoint + shift, 2, animationVersion));
}

// With the defaults, four rounds of 1 + 0.12 + 0.5 seconds take about 6.5 seconds, and then the
// hand is hidden. loopForever is read anew each round, so clearing it lets the count end a running
// loop.
Routine HandAnimation::Tap(Vector3 start, Vector3 end, int repetitions, int version) {
  isAnimating = true;
  for (int i = 0;; ++i) {
    if (!loopForever && i >= repetitions) {
      if (helpHand) helpHand->SetActive(false);
      isAnimating = false;
      co_return;
    }
    if (version != animationVersion) co_return;
    co_await Move(start, end, forwardDuration);
    co_await Move(end, start, backDuration);
    if (pauseBetweenLoops > 0) co_await Seconds(pauseBetweenLoops);
  }
}

// A duration of 0 or less skips the loop and puts the hand straight at its end point. The hand is
// fetched again each frame, so the motion copes with having none.
Routine HandAnimation::Move(Vector3 from, Vector3 to, float duration) {
  for (float elapsed = 0; elapsed < duration; elapsed += Time::deltaTime()) {
    if (Transform* hand = Hand()) hand->SetPosition(from + (to - from) * std::clamp(elapsed / duration, 0.0f, 1.0f));
    co_await NextFrame();
  }
  // The loop stops short of the full duration, so the exact end point is set here.
  if (Transform* hand = Hand()) hand->SetPosition(to);
}

// The vertical wave runs at twice the rate and half the height of the horizontal one. With length
// 20 and duration 3, the hand is about 14 right and 10 up after 0.375 seconds. Duration must not
// be 0. Setting isMoved ends the loop but leaves the hand visible.
Routine HandAnimation::FigureEight(Vector3 centre, float length, float duration) {
  float t = 0;
  while (!isMoved) {
    t += Time::deltaTime();
    const float a = t / duration * 2 * std::numbers::pi_v<float>;
    if (Transform* hand = Hand())
      hand->SetPosition(centre + Vector3(length * std::sin(a), 0.5f * length * std::sin(2 * a), 0));
    co_await NextFrame();
  }
}
