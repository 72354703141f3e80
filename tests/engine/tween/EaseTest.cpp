/*
 * Checks the easing functions by sampling them directly: their end values, which of them leave the
 * 0 to 1 range, the overshoot parameter, and the conversion between curves and names. The end
 * value and name tests loop over a vector built from LD_EASE_LIST, so a curve added to that list
 * is tested without a change here. No engine runs and the tests share no state.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {
std::vector<Ease> EveryCurve() {
  std::vector<Ease> out;
// The list macro applies this one to its entries, so each becomes a push_back.
#define LD_EASE_COLLECT(name) out.push_back(Ease::name);
  LD_EASE_LIST(LD_EASE_COLLECT)
#undef LD_EASE_COLLECT
  return out;
}
}  // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (Ease e : EveryCurve()) {
    if (e == Ease::Unset || e == Ease::Custom) continue;
    SCOPED_TRACE(std::string(Easing::Name(e)));
    EXPECT_NEAR(Easing::Evaluate(e, 0), 0, 1e-5);
    EXPECT_NEAR(Easing::Evaluate(e, 1), 1, 1e-5);
    // Flashes are meant to jump about; every other curve is continuous near both ends.
    if (Easing::Name(e).find("Flash") != std::string_view::npos) continue;
    // A steep curve needs the wide tolerance: sqrt(1 - (1 - t)^2) is already about 0.014 at t =
    // 0.0001.
    EXPECT_NEAR(Easing::Evaluate(e, 1e-4f), 0, 0.02);
    EXPECT_NEAR(Easing::Evaluate(e, 1 - 1e-4f), 1, 0.02);
  }
}

TEST(Ease, OvershootingCurvesLeaveTheRangeAndOthersStayInIt) {
  struct Case {
    Ease ease;
    bool overshoots;
  };
  const Case cases[] = {
      {Ease::OutBack, true},   {Ease::InBack, true},     {Ease::OutElastic, true}, {Ease::InOutBack, true},
      {Ease::Linear, false},   {Ease::InOutSine, false}, {Ease::OutQuad, false},   {Ease::OutBounce, false},
      {Ease::InOutExpo, false}, {Ease::InOutCirc, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Easing::Name(c.ease)));
    float lo = 0, hi = 0;
    for (int i = 0; i <= 1000; ++i) {
      const float v = Easing::Evaluate(c.ease, static_cast<float>(i) / 1000);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    // Leaving the range on either side counts, and the margin of 0.001 keeps rounding at the ends
    // from passing as overshoot.
    EXPECT_EQ(lo < -1e-3f || hi > 1 + 1e-3f, c.overshoots) << lo << " .. " << hi;
  }
}

TEST(Ease, BackOvershootGrowsWithItsParameter) {
  float peakSmall = 0, peakLarge = 0;
  for (int i = 0; i <= 100; ++i) {
    const float t = static_cast<float>(i) / 100;
    peakSmall = std::max(peakSmall, Easing::Evaluate(Ease::OutBack, t, 1.0f));
    peakLarge = std::max(peakLarge, Easing::Evaluate(Ease::OutBack, t, 3.0f));
  }
  EXPECT_GT(peakSmall, 1.0f);
  EXPECT_GT(peakLarge, peakSmall + 0.05f);
}

TEST(Ease, NamesRoundTrip) {
  for (Ease e : EveryCurve()) {
    Ease back = Ease::Unset;
    ASSERT_TRUE(Easing::Parse(Easing::Name(e), back)) << Easing::Name(e);
    EXPECT_EQ(back, e);
  }
  // Starts at a value other than Unset, so a failed parse that resets its output would show.
  Ease untouched = Ease::Linear;
  EXPECT_FALSE(Easing::Parse("OutWobble", untouched));
  EXPECT_EQ(untouched, Ease::Linear);
}
