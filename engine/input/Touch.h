#pragma once
#include "engine/core/Math.h"

/// Where a finger is in its life. A touch is Began on its first frame and Ended or Canceled on
/// its last; in between it is Moved on frames it moved and Stationary otherwise.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen this frame. Positions are pixels from the bottom-left corner.
struct Touch {
  /// Stays the same for the finger's whole life; reused after it lifts.
  int fingerId = 0;
  Vector2 position;
  /// Movement since the last frame.
  Vector2 deltaPosition;
  /// Seconds since the touch last changed.
  float deltaTime = 0;
  /// 1 for a fresh touch, 2 and up for quick taps on the same spot.
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};
