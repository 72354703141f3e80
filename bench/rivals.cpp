// The rival divers' share of a dive frame: three rivals hunting among 200 fish in the assembled
// game, headless. One benchmark runs their per-frame steps (the swim, the harpoon in flight),
// the other the frame in which all three choose a fish at once, the dearest frame they have.
#include <benchmark/benchmark.h>

#include "app/GameScene.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/diver/DiverWorld.h"
#include "game/diver/PlayerController.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/world/rivals/NPCController.h"
#include "game/world/rivals/NPCShooting.h"
#include "game/world/rivals/RivalServices.h"
#include "game/world/rivals/Tournament.h"
#include "game/world/rivals/scene/RivalPrefabs.h"

namespace {

/// A fish that only stands and dies: the bench measures the rivals, not the fish.
class BenchFish : public Component, public IFishTarget {
 public:
  PassportPtr passport;
  FishState state = FishState::Moving;
  PassportPtr FishPassport() const override { return passport; }
  bool FishHasPearl() const override { return false; }
  float FishNearAlertDist() const override { return 4; }
  FishState FishCurrentState() const override { return state; }
  Vector3 AimPoint() const override { return transform()->position(); }
  Transform* FishTransform() const override { return transform(); }
  void GetHit() override {}
  void SetState(FishState s) override {
    if (s == FishState::Death) passport->eqSer.isDead = true, state = FishState::None;
  }
  bool wantsFrameCalls() const override { return false; }
};

struct RivalDive {
  TestEngine te;
  GameManager* gm = nullptr;
  std::vector<PassportPtr> fish;

  RivalDive() {
    GameScene::Build(GameSceneOptions{true, false});
    gm = GameManager::Instance();
    {
      BuildScope scope;
      RivalPrefabs::Build(gm, nullptr);
    }
    RivalServices::Current().fishes = [this] { return fish; };
    te.Step(10);
    EquipmentSystem* es = EquipmentSystem::Instance();
    PassportPtr carp = es->equipmentControllerExt->GetEquipmentByType(EquipmentType::Carp);
    const Vector3 boat = gm->playerController->transform()->position();
    for (int i = 0; i < 200; ++i) {
      GameObject* node = es->loaderEquipment->CreateEquipment(*carp, false, es->scene->virtualGO->transform(), false);
      PassportPtr record = node->GetComponent<Equipment>()->equipment;
      GameObject* body = GameObject::Create("Carp");
      const float a = Random::Range(0.0f, 6.2832f), r = Random::Range(15.0f, 90.0f);
      body->transform()->SetPosition(Vector3(boat.x + r * std::cos(a), GameManager::waterLevel() - 6, boat.z + r * std::sin(a)));
      body->AddComponent<BenchFish>()->passport = record;
      record->gO = body;
      fish.push_back(record);
    }
    // Past the dive off the boat: every rival swims to its fish.
    te.Advance(8);
  }
};

RivalDive& Dive() {
  static RivalDive dive;
  return dive;
}

void RivalsFrame(benchmark::State& state) {
  RivalDive& d = Dive();
  std::vector<NPCController*> rivals;
  for (const auto& r : d.gm->npcControllers)
    if (r) rivals.push_back(r.get());
  for (auto _ : state) {
    for (NPCController* r : rivals) {
      r->Update();
      r->_shooting->Update();
    }
  }
  state.counters["rivals"] = static_cast<double>(rivals.size());
}
BENCHMARK(RivalsFrame)->Unit(benchmark::kMicrosecond);

void ThreeChoicesAmong200Fish(benchmark::State& state) {
  RivalDive& d = Dive();
  std::vector<NPCController*> rivals;
  for (const auto& r : d.gm->npcControllers)
    if (r) rivals.push_back(r.get());
  for (auto _ : state)
    for (NPCController* r : rivals) benchmark::DoNotOptimize(r->FindTarget());
  state.counters["fish"] = static_cast<double>(d.fish.size());
}
BENCHMARK(ThreeChoicesAmong200Fish)->Unit(benchmark::kMicrosecond);

}  // namespace
