/*
 * Pins down the conventions of the math types with small worked cases: left-handed axes, angles in
 * degrees for rotations, and clip space from -1 to 1 in depth. Rotations are mostly checked by
 * what they do to a vector, since different angles can describe the same rotation. The later tests
 * cover scalar helpers, noise, matrices, colors and boxes, including zero-length input, exact ties
 * and shared edges. Two small helpers compare vectors by component and angles across the wrap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "engine/core/Math.h"

namespace {

// Compares each component on its own, so the tolerance is a limit per axis and not on the
// distance. The checks don't stop the test, and a failure reports a line in this helper, so loops
// that call it need a trace to identify the case.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Angles in [0,360) compared across the wrap, so 359.9999 matches 0.
float AngleGap(float a, float b) { return std::fabs(Mathf::DeltaAngle(a, b)); }

}  // namespace

TEST(Frame, CrossProductAndYawFollowTheLeftHandedAxes) {
  EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
  EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right);
  ExpectNear(Quaternion::AngleAxis(90, Vector3::up) * Vector3::forward, Vector3::right);
  // Positive pitch tips the nose down; positive roll leans the top toward -X.
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down);
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::up, Vector3::left);
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
  const Quaternion q = Quaternion::Euler(30, 40, 50);
  // The rightmost factor acts first: roll 50 about Z, then pitch 30 about X, then yaw 40 about Y.
  // The vector check below applies the same three turns one by one.
  const Quaternion composed = Quaternion::AngleAxis(40, Vector3::up) * Quaternion::AngleAxis(30, Vector3::right) *
                              Quaternion::AngleAxis(50, Vector3::forward);
  EXPECT_LT(Quaternion::Angle(q, composed), 1e-3f);
  const Vector3 v(0.3f, -1.2f, 2.0f);
  ExpectNear(q * v, Quaternion::AngleAxis(40, Vector3::up) *
                        (Quaternion::AngleAxis(30, Vector3::right) * (Quaternion::AngleAxis(50, Vector3::forward) * v)));
}

TEST(Quaternion, CompositionRotatesRightOperandFirst) {
  const Quaternion a = Quaternion::Euler(10, 70, -20);
  const Quaternion b = Quaternion::Euler(-45, 15, 80);
  const Vector3 v(1, 2, 3);
  ExpectNear((a * b) * v, a * (b * v));
  // Order matters: a yaw after a pitch is not a pitch after a yaw.
  const Quaternion yaw = Quaternion::Euler(0, 90, 0), pitch = Quaternion::Euler(90, 0, 0);
  // The pitch acts first and tips forward to down. The yaw then turns about the vertical axis,
  // which leaves down where it is.
  ExpectNear((yaw * pitch) * Vector3::forward, Vector3::down);
  // Here the yaw acts first and takes forward to right. The pitch turns about that same X axis, so
  // right doesn't move.
  ExpectNear((pitch * yaw) * Vector3::forward, Vector3::right);
}

TEST(Quaternion, EulerAnglesRoundTrip) {
  // Every pitch here stays short of 90 and 270, the largest being 80 and the smallest on the other
  // side 280. Away from those two poles the three angles are unique within their ranges, so each
  // can be compared with its input.
  const Vector3 cases[] = {
      {0, 0, 0},     {0, 90, 0},   {0, 270, 0},    {30, 40, 50},  {350, 10, 0},  {10, 200, 300},
      {80, 120, 45}, {280, 5, 170}, {45, 359, 359}, {1, 179, 181}, {60, 0, 90},
  };
  for (const Vector3& e : cases) {
    SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
    const Vector3 back = Quaternion::Euler(e).eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      // 360 itself is excluded: a full turn must come back as 0.
      EXPECT_LT(back[i], 360.0f);
      // Compared as a gap, because an input of 0 may come back as 359.999, which is a tiny turn
      // away but a large plain difference.
      EXPECT_LT(AngleGap(back[i], e[i]), 0.01f);
    }
  }
}

TEST(Quaternion, EulerAnglesStraightUpOrDownStillRebuildTheRotation) {
  // At a pitch of 90 or 270 yaw and roll turn about the same line, so many angle triples give one
  // rotation. The angles may therefore differ from the input, and only the rebuilt rotation is
  // compared. The pitch of -90 is the same pole as 270.
  for (const Vector3& e : {Vector3(90, 30, 20), Vector3(270, 100, 0), Vector3(-90, 10, 50)}) {
    const Quaternion q = Quaternion::Euler(e);
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(q.eulerAngles()), q), 0.05f);
  }
}

TEST(Quaternion, LookRotationFacesTheDirection) {
  EXPECT_NEAR(Quaternion::LookRotation(Vector3::right).eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::LookRotation(Vector3::left).eulerAngles().y, 270.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::LookRotation(Vector3::back).eulerAngles().y, 180.0f, 1e-3f);
  // The directions are deliberately not unit length. Two point exactly up or down, where the
  // default up vector can't settle the roll, and one points almost straight down.
  const Vector3 directions[] = {{1, 2, 3}, {0, -1, 0.001f}, {-5, 0.5f, -2}, {0, 1, 0}, {0, -3, 0}};
  for (const Vector3& d : directions) {
    const Quaternion q = Quaternion::LookRotation(d);
    ExpectNear(q * Vector3::forward, d.normalized());
    // Up stays in the vertical plane through the direction whenever it can.
    if (std::fabs(d.normalized().y) < 0.99f) {
      // A level right axis means the view has no roll. Steep directions skip this check, since the
      // roll is poorly defined there.
      EXPECT_NEAR((q * Vector3::right).y, 0.0f, 1e-4f);
    }
  }
  // A zero vector has no direction to face, so the result is no rotation at all.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
}

TEST(Quaternion, FromToRotationIncludingOppositeDirections) {
  const std::pair<Vector3, Vector3> cases[] = {
      {Vector3::forward, Vector3::right}, {Vector3(1, 1, 0), Vector3(0, 0, -2)}, {Vector3::up, Vector3::down},
      {Vector3::right, Vector3::left},    {Vector3(1, 2, 3), Vector3(1, 2, 3)},
  };
  // For opposite directions, such as up to down, any perpendicular axis gives a valid half turn.
  // The check looks only at where the start direction lands, not at which axis was picked. Both
  // sides are normalized because a rotation keeps length, and the second pair has different
  // lengths.
  for (const auto& [from, to] : cases) ExpectNear(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized());
}

TEST(Quaternion, InterpolationAndTurnLimits) {
  const Quaternion a = Quaternion::identity, b = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).eulerAngles().y, 45.0f, 1e-3f);
  // Slerp clamps its factor, so 2 ends at 90 degrees, while the unclamped form carries on to 1.5
  // times 90, or 135.
  EXPECT_NEAR(Quaternion::Slerp(a, b, 2.0f).eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::SlerpUnclamped(a, b, 1.5f).eulerAngles().y, 135.0f, 1e-2f);
  // The limit is in degrees: 30 of the 90 are covered. A limit of 200 exceeds the whole gap, so
  // the turn ends at the target and does not pass it.
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30)), 30.0f, 1e-2f);
  EXPECT_EQ(Quaternion::RotateTowards(a, b, 200), b);
  EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
  // The same rotation written with the opposite sign is zero degrees away.
  EXPECT_NEAR(Quaternion::Angle(b, Quaternion(-b.x, -b.y, -b.z, -b.w)), 0.0f, 1e-3f);
  ExpectNear((Quaternion::Inverse(b) * b) * Vector3(1, 2, 3), Vector3(1, 2, 3));
}

TEST(Vector3, AnglesProjectionsAndSteps) {
  EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3::right), 90.0f, 1e-4f);
  // The sign follows the axis: seen around up, forward to right is positive and forward to left is
  // negative.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
  // With a zero vector there is no angle to measure; the result is 0 and not NaN.
  EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::right), 0.0f);
  // The target needn't be unit length: the dot product 8 divided by the squared length 4 gives 2,
  // and 2 times (0, 2, 0) is (0, 4, 0).
  ExpectNear(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
  ExpectNear(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::up), Vector3(3, 0, 5));
  ExpectNear(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
  ExpectNear(Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
  ExpectNear(Vector3::MoveTowards(Vector3::zero, Vector3(1, 0, 0), 3), Vector3(1, 0, 0));
  ExpectNear(Vector3::ClampMagnitude(Vector3(0, 0, 10), 2), Vector3(0, 0, 2));
  // Direction and length are blended separately. Halfway between lengths 1 and 3 is 2, and halfway
  // between forward and right is 45 degrees.
  ExpectNear(Vector3::Slerp(Vector3::forward, Vector3::right * 3, 0.5f),
             Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f)) * 2.0f);
  // Unlike the quaternion version, this limit is in radians. The last argument caps the change in
  // length, and 0 is enough here because both vectors have length 1.
  ExpectNear(Vector3::RotateTowards(Vector3::forward, Vector3::right, Mathf::PI / 4, 0),
             Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f)));
  // A vector this short counts as having no direction, so it normalizes to zero and is not scaled
  // up to length 1.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
  // Vector equality has a tolerance: a gap of 5e-6 is equal and one of 2e-5 is not. Code that
  // needs exact comparison can't rely on the operator.
  EXPECT_EQ(Vector3(1, 0, 0), Vector3(1 + 5e-6f, 0, 0));
  EXPECT_NE(Vector3(1, 0, 0), Vector3(1 + 2e-5f, 0, 0));
}

TEST(Vector3, SmoothDampSettlesWithoutOvershoot) {
  Vector3 position = Vector3::zero, velocity;
  const Vector3 target(10, 0, 0);
  // Three hundred frames of a thirtieth of a second make ten seconds, far longer than the 0.3
  // smoothing time. The velocity is carried from call to call, so the same variable must be passed
  // each frame.
  for (int frame = 0; frame < 300; ++frame) {
    position = Vector3::SmoothDamp(position, target, velocity, 0.3f, 1.0f / 30.0f);
    ASSERT_LE(position.x, target.x + 1e-4f);
  }
  ExpectNear(position, target, 1e-3f);
  float value = 0, speed = 0;
  // With a top speed of 2 and a step of 0.1, the value may move 0.2 at most, however far off the
  // target is.
  value = Mathf::SmoothDamp(value, 5, speed, 1.0f, 0.1f, 2.0f);
  EXPECT_LE(value, 2.0f * 0.1f + 1e-4f);  // maxSpeed caps the step
}

TEST(Mathf, ScalarHelpers) {
  struct Case {
    const char* name;
    float actual, expected;
  };
  // Rounding sends exact halves to the even neighbor, so 2.5 gives 2 and 3.5 gives 4. Repeat gives
  // a positive result for negative input: -1 in 3 is 2. PingPong climbs to 3 and comes back, so 4
  // gives 2. Angle blends take the short way round but don't wrap the result: halfway from 350 to
  // 10 is 360, not 0. InverseLerp with equal ends gives 0 and avoids dividing by zero.
  const Case cases[] = {
      {"Round 2.5", Mathf::Round(2.5f), 2},           {"Round 3.5", Mathf::Round(3.5f), 4},
      {"Round -2.5", Mathf::Round(-2.5f), -2},        {"Round 2.51", Mathf::Round(2.51f), 3},
      {"RoundToInt 0.5", float(Mathf::RoundToInt(0.5f)), 0}, {"RoundToInt 1.5", float(Mathf::RoundToInt(1.5f)), 2},
      {"Sign 0", Mathf::Sign(0), 1},                  {"Sign -3", Mathf::Sign(-3), -1},
      {"Repeat -1 in 3", Mathf::Repeat(-1, 3), 2},    {"PingPong 4 in 3", Mathf::PingPong(4, 3), 2},
      {"DeltaAngle 350->10", Mathf::DeltaAngle(350, 10), 20},
      {"DeltaAngle 10->350", Mathf::DeltaAngle(10, 350), -20},
      {"LerpAngle 350->10 half", Mathf::LerpAngle(350, 10, 0.5f), 360},
      {"MoveTowardsAngle 350->10 by 5", Mathf::MoveTowardsAngle(350, 10, 5), 355},
      {"Lerp clamps", Mathf::Lerp(0, 10, 2), 10},     {"LerpUnclamped", Mathf::LerpUnclamped(0, 10, 2), 20},
      {"InverseLerp", Mathf::InverseLerp(10, 20, 15), 0.5f}, {"InverseLerp a==b", Mathf::InverseLerp(3, 3, 3), 0},
      {"MoveTowards", Mathf::MoveTowards(0, 10, 4), 4}, {"MoveTowards arrives", Mathf::MoveTowards(9, 10, 4), 10},
      {"SmoothStep mid", Mathf::SmoothStep(0, 10, 0.5f), 5}, {"Max list", Mathf::Max({3.0f, 9.0f, -1.0f}), 9},
      {"Clamp01", Mathf::Clamp01(1.5f), 1},           {"Max of float and int", Mathf::Max(2.5f, 3), 3},
      {"Min of int and float", Mathf::Min(2, 2.5f), 2}, {"Clamp mixed", Mathf::Clamp(7.5f, 0, 5), 5},
  };
  // Two ints must stay an int, while mixing in a float must give a float, so that 2.5 is not cut
  // to 2.
  static_assert(std::is_same_v<decltype(Mathf::Max(1, 2)), int>);
  static_assert(std::is_same_v<decltype(Mathf::Clamp(1.0f, 0, 2)), float>);
  for (const Case& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-4f) << c.name;
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(Mathf, PerlinNoiseIsBoundedSmoothAndRepeatable) {
  float lowest = 1, highest = 0;
  for (int i = 0; i < 200; ++i) {
    for (int j = 0; j < 200; ++j) {
      // The steps are no simple fraction of a cell, so samples fall at varied places inside the
      // cells. Starting x at -13 also covers negative coordinates.
      const float x = i * 0.173f - 13.0f, y = j * 0.219f + 4.5f;
      const float n = Mathf::PerlinNoise(x, y);
      ASSERT_GE(n, 0.0f);
      ASSERT_LE(n, 1.0f);
      lowest = std::min(lowest, n);
      highest = std::max(highest, n);
      // A step of a thousandth of a cell moves the value by only a little.
      ASSERT_LT(std::fabs(Mathf::PerlinNoise(x + 0.001f, y) - n), 0.01f);
      ASSERT_LT(std::fabs(Mathf::PerlinNoise(x, y + 0.001f) - n), 0.01f);
    }
  }
  // It actually varies: a flat or nearly flat field is no use for terrain.
  EXPECT_LT(lowest, 0.25f);
  EXPECT_GT(highest, 0.75f);
  EXPECT_EQ(Mathf::PerlinNoise(3.7f, -8.1f), Mathf::PerlinNoise(3.7f, -8.1f));
}

TEST(Matrix4x4, TransformsAndInverse) {
  const Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0), Vector3(2, 2, 2));
  // The order is scale, rotate, then move: (0, 0, 1) grows to (0, 0, 2), yaws to (2, 0, 0) and
  // shifts by (1, 2, 3) to (3, 2, 3). MultiplyVector leaves out the shift.
  ExpectNear(m.MultiplyPoint3x4(Vector3::forward), Vector3(3, 2, 3));
  ExpectNear(m.MultiplyVector(Vector3::forward), Vector3(2, 0, 0));
  ExpectNear(m.inverse().MultiplyPoint(Vector3(3, 2, 3)), Vector3::forward);
  ExpectNear((m * m.inverse()).MultiplyPoint(Vector3(5, 6, 7)), Vector3(5, 6, 7));
}

TEST(Matrix4x4, ProjectionsLookAlongPlusZIntoGlClipSpace) {
  const Matrix4x4 p = Matrix4x4::Perspective(60, 1.5f, 0.5f, 100);
  // The near plane maps to depth -1 and the far plane to 1, after the division by w that
  // MultiplyPoint performs.
  ExpectNear(p.MultiplyPoint(Vector3(0, 0, 0.5f)), Vector3(0, 0, -1));
  ExpectNear(p.MultiplyPoint(Vector3(0, 0, 100)), Vector3(0, 0, 1));
  // A point up and to the right in front of the camera lands up and to the right on screen.
  const Vector3 ndc = p.MultiplyPoint(Vector3(1, 1, 10));
  EXPECT_GT(ndc.x, 0);
  EXPECT_GT(ndc.y, 0);
  // The field of view of 60 is the full vertical angle, so the top edge lies 30 degrees up. At
  // distance 10 that is about 5.77 units, which must land at y = 1.
  const float top = std::tan(30 * Mathf::Deg2Rad) * 10;
  EXPECT_NEAR(p.MultiplyPoint(Vector3(0, top, 10)).y, 1.0f, 1e-4f);
  const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 1, 11);
  ExpectNear(o.MultiplyPoint(Vector3(4, 2, 11)), Vector3(1, 1, 1));
  ExpectNear(o.MultiplyPoint(Vector3(-4, -2, 1)), Vector3(-1, -1, -1));
}

TEST(Color, ParseHtmlString) {
  struct Case {
    const char* text;
    bool ok;
    Color32 expected;
  };
  // Short forms double each digit, so f80 means FF 88 00, or 255, 136, 0, and a fourth digit gives
  // alpha. The leading # is optional, alpha defaults to 255 and color names ignore case.
  const Case cases[] = {
      {"#FF8000", true, {255, 128, 0, 255}}, {"ff8000", true, {255, 128, 0, 255}},
      {"#f80", true, {255, 136, 0, 255}},    {"#11223344", true, {0x11, 0x22, 0x33, 0x44}},
      {"#f808", true, {255, 136, 0, 136}},   {"orange", true, {255, 165, 0, 255}},
      {"RED", true, {255, 0, 0, 255}},       {"#12345", false, {}},
      {"#GG0000", false, {}},                {"", false, {}},
      {"reddish", false, {}},
  };
  for (const Case& c : cases) {
    // Magenta is not among the expected results, so finding it afterwards shows that a failed
    // parse left the output alone.
    Color out = Color::magenta;
    EXPECT_EQ(Color::ParseHtmlString(c.text, out), c.ok) << c.text;
    if (c.ok)
      EXPECT_EQ(Color32(out), c.expected) << c.text;
    else
      EXPECT_EQ(out, Color::magenta) << c.text;
  }
  // Half of 255 is 127.5, which rounds up to 128, or 80 in hex; 0.2 gives 51, or 33.
  EXPECT_EQ(Color::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
  EXPECT_EQ(Color::ToHtmlStringRGBA(Color(0, 0, 1, 0.2f)), "0000FF33");
}

TEST(Color, HsvRoundTrip) {
  // The gray has equal channels and so no hue of its own; it must still survive the round trip.
  for (const Color c : {Color(1, 0.5f, 0), Color(0.2f, 0.4f, 0.9f), Color(0.3f, 0.3f, 0.3f), Color(0.9f, 0.1f, 0.6f)}) {
    float h, s, v;
    Color::RGBToHSV(c, h, s, v);
    EXPECT_EQ(Color::HSVToRGB(h, s, v), c);
  }
}

TEST(Bounds, GrowsAndTests) {
  // The second argument is the full size, so the box starts at -1 to 1 on each axis. Taking in x =
  // 3 moves only the maximum x.
  Bounds b(Vector3::zero, Vector3(2, 2, 2));
  b.Encapsulate(Vector3(3, 0, 0));
  ExpectNear(b.min(), Vector3(-1, -1, -1));
  ExpectNear(b.max(), Vector3(3, 1, 1));
  EXPECT_TRUE(b.Contains(Vector3(3, 1, 1)));
  EXPECT_FALSE(b.Contains(Vector3(3.01f, 0, 0)));
  // This box spans x from 3 to 5 and only touches the first at 3, which counts as intersecting.
  // The next one starts at 4.5 and misses.
  EXPECT_TRUE(b.Intersects(Bounds(Vector3(4, 0, 0), Vector3(2, 2, 2))));
  EXPECT_FALSE(b.Intersects(Bounds(Vector3(5, 0, 0), Vector3(1, 1, 1))));
  const Rect r(10, 20, 30, 40);
  // Unlike the box, the rectangle leaves out its far edges: x = 10 is inside, while x = 10 + 30 =
  // 40 is not.
  EXPECT_TRUE(r.Contains(Vector2(10, 20)));
  EXPECT_FALSE(r.Contains(Vector2(40, 30)));
  EXPECT_EQ(r.center(), Vector2(25, 40));
}
