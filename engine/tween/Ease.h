#pragma once
#include <functional>
#include <string_view>

// Every easing curve a tween can take, with its name. Unset means "the default ease"
// (Tweens::defaultEaseType); Custom marks a tween that carries its own curve.
#define LD_EASE_LIST(X) \
  X(Unset)              \
  X(Linear)             \
  X(InSine)             \
  X(OutSine)            \
  X(InOutSine)          \
  X(InQuad)             \
  X(OutQuad)            \
  X(InOutQuad)          \
  X(InCubic)            \
  X(OutCubic)           \
  X(InOutCubic)         \
  X(InQuart)            \
  X(OutQuart)           \
  X(InOutQuart)         \
  X(InQuint)            \
  X(OutQuint)           \
  X(InOutQuint)         \
  X(InExpo)             \
  X(OutExpo)            \
  X(InOutExpo)          \
  X(InCirc)             \
  X(OutCirc)            \
  X(InOutCirc)          \
  X(InElastic)          \
  X(OutElastic)         \
  X(InOutElastic)       \
  X(InBack)             \
  X(OutBack)            \
  X(InOutBack)          \
  X(InBounce)           \
  X(OutBounce)          \
  X(InOutBounce)        \
  X(Flash)              \
  X(InFlash)            \
  X(OutFlash)           \
  X(InOutFlash)         \
  X(Custom)

enum class Ease {
#define LD_EASE_ENUM(name) name,
  LD_EASE_LIST(LD_EASE_ENUM)
#undef LD_EASE_ENUM
};

/// A curve of its own: normalised time in [0, 1] to eased progress (0 at the start, 1 at the end;
/// values outside [0, 1] overshoot). Any animation-curve evaluator fits.
using EaseFunction = std::function<float(float t)>;

namespace Easing {

/// Overshoot of Back and amplitude of Elastic unless a tween says otherwise.
inline constexpr float kDefaultOvershoot = 1.70158f;
/// Elastic period; 0 picks the classic 0.3.
inline constexpr float kDefaultPeriod = 0.0f;

/// Eased progress for normalised time t in [0, 1]. For Back, overshoot is how far it swings past;
/// for Elastic, overshoot is the amplitude (at least 1) and period the length of one wobble;
/// for the Flash family, overshoot is the number of flashes (raised to the next odd count, so the
/// last flash lands on the end), each flash shaped linear, in, out or in-out.
/// Every curve maps 0 to 0 and 1 to 1.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = kDefaultPeriod);

/// The enumerator's own name ("OutBack"), or "" for a value outside the list.
std::string_view Name(Ease ease);
/// The enumerator for a name; false when none has it.
bool Parse(std::string_view name, Ease& out);

}  // namespace Easing
