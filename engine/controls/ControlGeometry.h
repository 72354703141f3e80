#pragma once
#include "engine/core/Math.h"

class RectTransform;

/// Screen pixels to a control's own rectangle plane, through its canvas's camera when the canvas
/// is seen through one. False when the point cannot be placed on the rectangle.
bool ScreenToControlLocal(const RectTransform* rect, Vector2 screen, Vector2& local);
