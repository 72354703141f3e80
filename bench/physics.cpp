/*
 * Times one frame of a busy lake tile, whole and split into fish moves, sphere casts and the
 * engine step. Each benchmark builds its own Lake, whose constructor lays the terrain first
 * because rocks, weeds and fish are placed at heights sampled from it. The casts start from
 * wherever MoveFish has left the fish, so the order of the two calls affects the result. The part
 * benchmarks step the engine too, so subtracting the step-only time gives a rough cost for each
 * part.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/testing/TestEngine.h"

namespace {

// A lake tile: a rolling 60 m heightfield, 200 rocks and weeds on it, 100 fish swimming or
// crawling over it, and a diver's worth of sphere casts.
struct Lake {
  std::unique_ptr<TestEngine> te = std::make_unique<TestEngine>();
  // Non-owning pointers, usable while te lives; headings[i] is the direction of fish[i].
  std::vector<CharacterController*> fish;
  std::vector<Vector3> headings;

  Lake() {
    const int n = 129;
    std::vector<float> heights(static_cast<std::size_t>(n * n));
    for (int z = 0; z < n; ++z)
      for (int x = 0; x < n; ++x)
        heights[static_cast<std::size_t>(z * n + x)] =
            0.5f + 0.2f * std::sin(static_cast<float>(x) * 0.15f) * std::cos(static_cast<float>(z) * 0.11f);
    GameObject* tile = GameObject::Create("tile");
    tile->SetLayer(8);
    tile->transform()->SetPosition({-30, -10, -30});
    auto* terrain = tile->AddComponent<TerrainCollider>();
    terrain->SetHeights(n, n, heights, {60, 10, 60});
    // World to tile coordinates and back: the tile starts at -30, so world x = -28 is sampled at
    // 2, and -10 is the tile's base height.
    auto ground = [&](float x, float z) { return -10 + terrain->SampleHeight(x + 30, z + 30); };

    std::uint32_t seed = 7;
    // Yields [0, 1): the top 24 bits of the state fit a float exactly, so the result never rounds
    // up to 1. The fixed seed repeats the same lake in every run.
    auto next = [&seed] {
      seed = seed * 1664525u + 1013904223u;
      return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 200; ++i) {
      const float x = next() * 56 - 28, z = next() * 56 - 28;
      BuildScope scope;
      GameObject* g = GameObject::Create(i % 2 ? "rock" : "weed");
      g->transform()->SetPosition({x, ground(x, z) + 0.3f, z});
      if (i % 2) {
        g->AddComponent<BoxCollider>()->SetSize({0.6f + next(), 0.6f + next(), 0.6f + next()});
      } else {
        g->AddComponent<SphereCollider>()->SetRadius(0.3f + next() * 0.5f);
      }
    }
    for (int i = 0; i < 100; ++i) {
      const float x = next() * 50 - 25, z = next() * 50 - 25;
      BuildScope scope;
      GameObject* g = GameObject::Create("fish");
      // Half of them crawl on the bottom, half swim above it.
      g->transform()->SetPosition({x, ground(x, z) + (i % 2 ? 0.2f : 3.0f + next() * 4), z});
      auto* cc = g->AddComponent<CharacterController>();
      cc->SetHeight(0.6f);
      cc->SetRadius(0.3f);
      cc->SetCenter({0, 0.3f, 0});
      fish.push_back(cc);
      const float a = next() * 6.2831f;
      headings.emplace_back(std::cos(a), 0, std::sin(a));
    }
    te->Step();
  }

  void MoveFish() {
    for (std::size_t i = 0; i < fish.size(); ++i) {
      CharacterController* cc = fish[i];
      // A reference, so the turn carries over to the next call; 3 degrees a call makes a full
      // circle in 120.
      Vector3& h = headings[i];
      // Turn slowly, and turn back toward the middle near the tile's edge.
      h = Quaternion::AngleAxis(3.0f, Vector3::up) * h;
      const Vector3 p = cc->transform()->position();
      // Past the limit the vector to the middle is over 25 long, so normalising it cannot divide
      // by zero.
      if (std::abs(p.x) > 25 || std::abs(p.z) > 25) h = Vector3(-p.x, 0, -p.z).normalized();
      // Odd indices are the crawlers placed by the constructor, pressed down 0.3 a call to stay on
      // the bottom. Even ones drift by a fixed amount: fish 2 rises about 0.018, fish 4 sinks
      // about 0.015.
      const Vector3 motion = h * 0.1f + Vector3(0, i % 2 ? -0.3f : 0.02f * std::sin(static_cast<float>(i)), 0);
      cc->Move(motion);
    }
  }

  void CastSpheres() {
    int hits = 0;
    for (int i = 0; i < 100; ++i) {
      // The sphere's lowest point starts 0.75 above the fish's position, clear of its own capsule,
      // which ends at 0.6.
      const Vector3 origin = fish[static_cast<std::size_t>(i)]->transform()->position() + Vector3(0, 1, 0);
      const float a = static_cast<float>(i) * 0.7f;
      // Every fourth cast goes straight down; the others fan out about 17 degrees below the
      // horizontal.
      const Vector3 dir = i % 4 == 0 ? Vector3::down : Vector3(std::cos(a), -0.3f, std::sin(a)).normalized();
      RaycastHit hit;
      if (Physics::SphereCast(origin, 0.25f, dir, hit, 30)) ++hits;
    }
    benchmark::DoNotOptimize(hits);
  }
};

// The budget: under 1 ms for all of it on one core.
void BM_LakeFrame(benchmark::State& state) {
  Debug::SetStderrEnabled(false);
  Lake lake;
  for (auto _ : state) {
    lake.MoveFish();
    lake.CastSpheres();
    lake.te->Step();
  }
  state.SetLabel("100 controller moves + 100 sphere casts + one frame");
}
BENCHMARK(BM_LakeFrame)->Unit(benchmark::kMicrosecond);

// The parts on their own, to see where the time goes.
void BM_LakeMovesOnly(benchmark::State& state) {
  Debug::SetStderrEnabled(false);
  Lake lake;
  for (auto _ : state) {
    lake.MoveFish();
    lake.te->Step();
  }
}
BENCHMARK(BM_LakeMovesOnly)->Unit(benchmark::kMicrosecond);

void BM_LakeCastsOnly(benchmark::State& state) {
  Debug::SetStderrEnabled(false);
  Lake lake;
  for (auto _ : state) {
    lake.CastSpheres();
    lake.te->Step();
  }
}
BENCHMARK(BM_LakeCastsOnly)->Unit(benchmark::kMicrosecond);

void BM_LakeStepOnly(benchmark::State& state) {
  Debug::SetStderrEnabled(false);
  Lake lake;
  for (auto _ : state) lake.te->Step();
}
BENCHMARK(BM_LakeStepOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
