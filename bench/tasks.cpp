// Reading the shipped task list stream, as start-up does once per run.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/screens/tasks/TaskListStream.h"

// The asset is read once, before the timed loop, so the disk stays out of the figure and only the
// parse is measured.
static void BM_ReadShippedTasks(benchmark::State& state) {
  std::ifstream in(std::string(LD_ASSETS_DIR) + "/tasks.bytes", std::ios::binary);
  const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
  // A file that could not be opened also ends up here as an empty vector.
  if (bytes.empty()) {
    state.SkipWithError("no tasks asset");
    return;
  }
  for (auto _ : state) {
    auto read = TaskListStream::Read(bytes);
    benchmark::DoNotOptimize(read.list.TutorialTask.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadShippedTasks)->Unit(benchmark::kMicrosecond);
