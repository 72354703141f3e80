/*
 * Checks when coroutines started on a component run, wait, nest and end. A host component writes
 * both its hooks and its routines' steps to one journal, so the order between the two is visible.
 * A routine runs up to its first wait inside StartRoutine; later parts run as the engine is
 * stepped or advanced. Each test declares its journal before the engine, so the journal outlives
 * whatever the engine's teardown still runs.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"

using Journal = std::vector<std::string>;

namespace {
// The hooks and routines use j without a null check, so it must be set before the first of them
// runs; MakeHost does this inside a BuildScope.
class Host : public Component {
 public:
  Journal* j = nullptr;
  void Update() override { j->push_back("Update"); }
  void LateUpdate() override { j->push_back("LateUpdate"); }
  void OnDestroy() override { j->push_back("OnDestroy"); }

  Routine EveryFrame(std::string name, int times) {
    for (int i = 0; i < times; ++i) {
      j->push_back(name + std::to_string(i));
      co_await NextFrame();
    }
  }
  Routine AtEnd(std::string name) {
    co_await EndOfFrame();
    j->push_back(name);
  }
  Routine Child() {
    j->push_back("child-start");
    co_await NextFrame();
    j->push_back("child-end");
  }
  Routine Parent() {
    j->push_back("parent-start");
    co_await Child();
    j->push_back("parent-end");
  }
  Routine Waits(double s) {
    co_await Seconds(s);
    j->push_back("waited");
  }
};

Host* MakeHost(Journal& j) {
  BuildScope scope;
  auto* h = GameObject::Create("host")->AddComponent<Host>();
  h->j = &j;
  return h;
}
}  // namespace

TEST(Routines, FirstStepRunsInsideStartAndResumesAfterUpdate) {
  Journal j;
  TestEngine te;
  Host* h = MakeHost(j);
  te.Step();
  j.clear();
  h->StartRoutine(h->EveryFrame("r", 2));
  EXPECT_EQ(j, (Journal{"r0"}));
  te.Step();
  // r0 was written inside StartRoutine, before any frame; r1 resumes between Update and
  // LateUpdate.
  EXPECT_EQ(j, (Journal{"r0", "Update", "r1", "LateUpdate"}));
}

TEST(Routines, EndOfFrameWaitersResumeInStartOrderAndLateStartersWaitAFrame) {
  Journal j;
  TestEngine te;
  Host* h = MakeHost(j);
  te.Step();
  j.clear();
  h->StartRoutine(h->AtEnd("first"));
  h->StartRoutine(h->AtEnd("second"));
  struct Chain {
    // Takes its pointers as parameters because a coroutine copies those into its own frame.
    // Captures of a temporary lambda would be gone by the time it resumes.
    static Routine Run(Host* h, Journal* j) {
      co_await EndOfFrame();
      j->push_back("outer");
      // Started during the end of a frame: waits for the next frame's end.
      h->StartRoutine(h->AtEnd("inner"));
    }
  };
  h->StartRoutine(Chain::Run(h, &j));
  te.Step();
  EXPECT_EQ(j, (Journal{"Update", "LateUpdate", "first", "second", "outer"}));
  j.clear();
  te.Step();
  EXPECT_EQ(j, (Journal{"Update", "LateUpdate", "inner"}));
}

TEST(Routines, NestedRoutineRunsAtOnceAndParentResumesWhenItEnds) {
  Journal j;
  TestEngine te;
  Host* h = MakeHost(j);
  h->SetEnabled(false);  // keep Update out of the journal
  h->StartRoutine(h->Parent());
  EXPECT_EQ(j, (Journal{"parent-start", "child-start"}));
  te.Step();
  // The child's end and the parent's continuation fall in the same frame; the parent does not wait
  // for another one.
  EXPECT_EQ(j, (Journal{"parent-start", "child-start", "child-end", "parent-end"}));
}

TEST(Routines, DeactivationAndDestroyAndStopEndRoutines) {
  Journal j;
  TestEngine te;
  Host* h = MakeHost(j);
  h->SetEnabled(false);
  // Routines run on a disabled component; it is deactivating the object that ends them.
  // Reactivating does not revive them, so "a1" never appears.
  RoutineHandle a = h->StartRoutine(h->EveryFrame("a", 100));
  h->gameObject()->SetActive(false);
  EXPECT_FALSE(a.IsRunning());
  h->gameObject()->SetActive(true);
  te.Step(2);
  EXPECT_EQ(j, (Journal{"a0"}));

  RoutineHandle b = h->StartRoutine(h->EveryFrame("b", 100));
  h->StopRoutine(b);
  EXPECT_FALSE(b.IsRunning());
  RoutineHandle c = h->StartRoutine(h->EveryFrame("c", 100));
  Destroy(h->gameObject());
  EXPECT_FALSE(c.IsRunning());
  te.Step(2);
  EXPECT_EQ(j, (Journal{"a0", "b0", "c0", "OnDestroy"}));
  EXPECT_EQ(te.engine().routines().runningCount(), 0);
}

TEST(Routines, SecondsFollowScaledTimeAndRealSecondsDoNot) {
  Journal j;
  TestEngine te;
  Host* h = MakeHost(j);
  h->SetEnabled(false);
  h->StartRoutine(h->Waits(1.0));
  te.Advance(0.9);
  EXPECT_TRUE(j.empty());
  te.Advance(0.2);
  EXPECT_EQ(j, (Journal{"waited"}));

  // At scale 0 scaled time stands still, so the 0.5 s wait cannot end while the real-time one
  // does. The scale is static and is put back to 1 afterwards for later tests.
  Time::SetTimeScale(0);
  j.clear();
  h->StartRoutine(h->Waits(0.5));
  struct Real {
    static Routine Run(Journal* j) {
      co_await RealSeconds(0.5);
      j->push_back("real");
    }
  };
  h->StartRoutine(Real::Run(&j));
  te.Advance(1.0);
  EXPECT_EQ(j, (Journal{"real"}));
  Time::SetTimeScale(1);
}

TEST(Routines, UntilChecksEachFrameAndAThrowingRoutineIsStoppedWithALogLine) {
  Journal j;
  TestEngine te;
  Host* h = MakeHost(j);
  h->SetEnabled(false);
  bool ready = false;
  struct Wait {
    static Routine Run(bool* flag, Journal* j) {
      co_await Until([flag] { return *flag; });
      j->push_back("ready");
      throw std::runtime_error("boom");
    }
  };
  RoutineHandle r = h->StartRoutine(Wait::Run(&ready, &j));
  te.Step(3);
  EXPECT_TRUE(j.empty());
  ready = true;
  te.Step();
  // The entry made before the throw stays, and the exception ends only the routine: Step returns
  // normally.
  EXPECT_EQ(j, (Journal{"ready"}));
  EXPECT_FALSE(r.IsRunning());
  EXPECT_TRUE(te.log().Contains("Routine stopped by an exception: boom", Debug::LogType::Error));
}
