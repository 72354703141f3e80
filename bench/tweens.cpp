#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Debug.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kTweens = 10000;

// A busy screen and lake at once: bobbing icons, pulsing buttons, counters and fish tints,
// all endless so the count stays put while frames go by.
void MakeTweens(std::vector<float>& counters) {
  counters.assign(kTweens / 4, 0.0f);
  for (int i = 0; i < kTweens; ++i) {
    Transform* t = GameObject::Create("item")->transform();
    const float d = 0.5f + static_cast<float>(i % 7) * 0.25f;
    switch (i % 4) {
      case 0: Tweens::LocalMoveY(t, 2, d).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo); break;
      case 1: Tweens::Scale(t, 1.2f, d).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo); break;
      case 2:
        Tweens::LocalRotate(t, {0, 0, 360}, d, RotateMode::LocalAxisAdd)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Incremental);
        break;
      default: {
        float* c = &counters[static_cast<std::size_t>(i / 4)];
        Tweens::To([c] { return *c; }, [c](float v) { *c = v; }, 100.0f, d)
            .SetUpdate(true)
            .SetLoops(-1, LoopType::Restart);
        break;
      }
    }
  }
}

// The tween phase alone, as the frame runs it.
void BM_StepTenThousandTweens(benchmark::State& state) {
  Debug::SetStderrEnabled(false);
  std::vector<float> counters;
  TestEngine te;
  MakeTweens(counters);
  te.Step();
  TweenManager& m = te.engine().GetSystem<TweenManager>();
  for (auto _ : state) {
    m.OnTweens();
    benchmark::ClobberMemory();
  }
  state.counters["tweens"] = static_cast<double>(Tweens::TotalActiveTweens());
}
BENCHMARK(BM_StepTenThousandTweens)->Unit(benchmark::kMicrosecond);

// Whole frames, so the engine's own work around the tween phase shows too.
void BM_FramesWithTenThousandTweens(benchmark::State& state) {
  Debug::SetStderrEnabled(false);
  std::vector<float> counters;
  TestEngine te;
  MakeTweens(counters);
  te.Step();
  for (auto _ : state) te.Step();
}
BENCHMARK(BM_FramesWithTenThousandTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
