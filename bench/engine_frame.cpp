#include <benchmark/benchmark.h>

#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"

namespace {

/// A component whose Update does nothing: what the frame itself costs per component.
class Idle : public Component {
 public:
  int frames = 0;
  void Update() override { ++frames; }
};

class Looper : public Component {
 public:
  Routine Loop() {
    for (;;) co_await NextFrame();
  }
};

/// Frame cost with N active components, each with an Update.
void BM_FrameWithComponents(benchmark::State& state) {
  TestEngine te;
  const int n = static_cast<int>(state.range(0));
  {
    BuildScope scope;
    for (int i = 0; i < n; ++i) GameObject::Create("idle")->AddComponent<Idle>();
  }
  te.Step();  // Start runs once
  for (auto _ : state) te.engine().Step();
  state.SetComplexityN(n);
  state.counters["per_component_ns"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

/// Frame cost with N routines each waiting for the next frame.
void BM_FrameWithRoutines(benchmark::State& state) {
  TestEngine te;
  const int n = static_cast<int>(state.range(0));
  Looper* host = GameObject::Create("host")->AddComponent<Looper>();
  for (int i = 0; i < n; ++i) host->StartRoutine(host->Loop());
  te.Step();
  for (auto _ : state) te.engine().Step();
  state.SetComplexityN(n);
}
BENCHMARK(BM_FrameWithRoutines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

}  // namespace
