#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

class Camera;
class GameObject;
class RectTransform;

/// The tutorial's pointing hand: taps toward a control, slides between two marks, or traces a
/// figure-eight around a control. One animation at a time: every start stops the previous one.
class HandAnimation : public Component {
 public:
  Ref<GameObject> helpHand;
  Camera* uiCamera = nullptr;
  float screenYFromTopThreshold01 = 0.45f;
  float startOffsetPixels = 260;
  float endOffsetPixels = 0;
  float minTravelPixels = 180;
  bool loopForever = false;
  int loops = 4;
  float forwardDuration = 1;
  float backDuration = 0.12f;
  float pauseBetweenLoops = 0.5f;
  Vector3 rotationFromTop{0, 0, -90};
  Vector3 rotationFromBottom{0, 0, 90};
  bool isAnimating = false;
  bool isMoved = false;
  int animationVersion = 0;

  void ShowHandAnimationToRect(RectTransform* rect, float offsetY);
  void MoveHandAnimation(RectTransform* startRect, RectTransform* targetRect);
  void MoveHandInInfinityLoop(RectTransform* rect, float length, float duration);
  void ShowHandAnimation2Points(Vector3 startPoint, Vector3 endPoint, float offsetY, float endOffsetX, Vector3 rotation);
  void StopHandAnimation();
  bool wantsFrameCalls() const override { return false; }

 private:
  RoutineHandle routine_;
  Transform* Hand() const;
  void ShowHand(Vector3 at, Vector3 rotation);
  Routine Tap(Vector3 start, Vector3 end, int repetitions, int version);
  Routine Move(Vector3 from, Vector3 to, float duration);
  Routine FigureEight(Vector3 centre, float length, float duration);
};
