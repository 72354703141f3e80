/*
 * Checks that StepUntil tests its condition before the first frame and again after the last
 * allowed one: a condition already true costs no frames, one met on frame 10 of 10 succeeds, and
 * one needing 11 fails after 10.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/testing/TestEngine.h"

TEST(TestEngine, StepUntilRunsFramesOnlyUntilTheConditionHolds) {
  struct Case {
    const char* what;
    int trueAfterFrames;
    int maxFrames;
    bool cameTrue;
    int framesRun;
  };
  const Case cases[] = {
      {"already true", 0, 10, true, 0},
      {"true after four frames", 4, 10, true, 4},
      {"true after the last allowed frame", 10, 10, true, 10},
      {"one frame too late", 11, 10, false, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestEngine te;
    const auto start = Time::frameCount();
    const bool came = te.StepUntil([&] { return Time::frameCount() - start >= c.trueAfterFrames; }, c.maxFrames);
    EXPECT_EQ(came, c.cameTrue);
    EXPECT_EQ(Time::frameCount() - start, c.framesRun);
  }
}
