/*
 * Pins the order of the phases inside one engine frame. Components and a system append phase names
 * to one journal through a file-wide pointer, each test steps a fresh engine, and the journal is
 * compared with the expected sequence. The second test checks how many fixed steps a longer frame
 * gets.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"

using Journal = std::vector<std::string>;

namespace {
Journal* g_journal = nullptr;
void Note(const char* what) {
  if (g_journal) g_journal->push_back(what);
}

class Probe : public EngineSystem {
 public:
  void OnInput() override { Note("input"); }
  void OnFixedStep() override { Note("physics"); }
  void OnTweens() override { Note("tweens"); }
  void OnLayout() override { Note("layout"); }
  void OnRender() override { Note("render"); }
  void OnFrameEnd() override { Note("frame-end"); }
};

class Actor : public Component {
 public:
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }
  Routine Loop() {
    for (;;) {
      co_await NextFrame();
      Note("routine");
      co_await EndOfFrame();
      Note("end-of-frame");
    }
  }
};
}  // namespace

TEST(FrameOrder, PhasesRunInTheEnginesOrder) {
  TestEngine::Options o;
  o.frameSeconds = 0.02;
  TestEngine te(o);
  Journal j;
  g_journal = &j;
  te.engine().GetSystem<Probe>();
  auto* a = GameObject::Create("a")->AddComponent<Actor>();
  a->StartRoutine(a->Loop());
  // The 0.01 s delay is shorter than the 0.02 s frame, so the destruction falls due in this very
  // step and OnDestroy lands after the end-of-frame routine.
  Destroy(a->gameObject(), 0.01f);
  te.Step();
  EXPECT_EQ(j, (Journal{"input", "physics", "Start", "Update", "routine", "tweens", "LateUpdate", "layout", "render",
                        "end-of-frame", "OnDestroy", "frame-end"}));
  // j is declared after te and so dies first; a hook that runs while te is torn down must find
  // null here, not a dead journal.
  g_journal = nullptr;
}

TEST(FrameOrder, FixedStepsCatchUpWithTime) {
  TestEngine::Options o;
  o.frameSeconds = 0.05;
  TestEngine te(o);
  Journal j;
  g_journal = &j;
  GameObject::Create("a")->AddComponent<Actor>();
  te.Step();  // Start runs after the fixed steps of the first frame
  j.clear();
  te.Step();
  const auto fixed = std::count(j.begin(), j.end(), "FixedUpdate");
  EXPECT_GE(fixed, 2);
  EXPECT_LE(fixed, 3);
  EXPECT_EQ(j.front(), "FixedUpdate");
  g_journal = nullptr;
}
