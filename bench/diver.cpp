// One frame of the diver with a hundred fish in reach, headless: the swim controller, the
// speargun's sphere cast (searching) or lock check and follow look (locked), the oxygen clock and
// the drowning's camera effects, on top of the engine's own frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/testing/TestEngine.h"
#include "game/catalogue/PlayerParams.h"
#include "game/diver/DiverInputs.h"
#include "game/diver/DiverWorld.h"
#include "game/diver/DrowningEffects.h"
#include "game/diver/PlayerHealth.h"
#include "game/diver/Shooting.h"
#include "game/diver/ThirdPersonController.h"
#include "game/diver/scene/DiverModels.h"
#include "game/shell/bootstrap/GameManager.h"

namespace {

class BenchFish : public Component, public IFishTarget {
 public:
  PassportPtr passport = std::make_shared<EquipmentPassport>();
  PassportPtr FishPassport() const override { return passport; }
  bool FishHasPearl() const override { return false; }
  float FishNearAlertDist() const override { return 5; }
  FishState FishCurrentState() const override { return FishState::Moving; }
  Vector3 AimPoint() const override { return transform()->position(); }
  Transform* FishTransform() const override { return transform(); }
  void GetHit() override {}
  void SetState(FishState) override {}
  bool wantsFrameCalls() const override { return false; }
};

void DiverFrame(benchmark::State& state, bool locked) {
  TestEngine te;
  GameManager* gm = nullptr;
  Shooting* gun = nullptr;
  DiverInputs* in = nullptr;
  {
    gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->SetEnabled(false);
    auto* params = GameObject::Create("Params")->AddComponent<PlayerParams>();
    params->playersParam[EquipmentParams::oxygen] = 1e6f;
    params->playersParam[EquipmentParams::speed] = 4;
    // Searching: every fish beyond the lock range, so the cast hits each frame and never locks.
    params->playersParam[EquipmentParams::shootingLenght] = locked ? 30.0f : 8.0f;
    params->playersParam[EquipmentParams::shootingRadius] = 0.3f;
    params->playersParam[EquipmentParams::reloadingTime] = 1.5f;
    gm->playersParams = params;
    gm->isUpperWater = false;
    DiverModels::RegisterPrefabs();

    GameObject* diver = GameObject::Create("Player");
    diver->transform()->SetPosition({0, 40, 0});
    auto* cc = diver->AddComponent<CharacterController>();
    cc->SetHeight(1.7f);
    cc->SetCenter({0, 0.85f, 0});
    in = diver->AddComponent<DiverInputs>();
    GameObject* pivot = GameObject::Create("CameraTarget", diver->transform());
    pivot->transform()->SetLocalPosition({0, 1.5f, 0});
    GameObject* shake = GameObject::Create("CameraShake", pivot->transform());
    GameObject* cam = GameObject::Create("Main Camera", shake->transform());
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    gm->MainCamera = cam->transform();
    gun = diver->AddComponent<Shooting>();
    gun->harpoonParent = cam->transform();
    gm->Shooting = gun;
    auto* swim = diver->AddComponent<ThirdPersonController>();
    swim->CameraTarget = pivot;
    swim->_mainCamera = cam;
    auto* fx = GameObject::Create("Effects")->AddComponent<CameraEffectsController>();
    fx->cameraTarget = shake->transform();
    fx->Begin();
    fx->SetProgress(0.5f, 1.0f / 30);
    auto* health = GameObject::Create("Health")->AddComponent<PlayerHealth>();
    gm->playerHealth = health;
    health->onStart();

    // A hundred fish ahead, the nearest straight under the crosshair within the lock range.
    for (int i = 0; i < 100; ++i) {
      GameObject* fish = GameObject::Create("Fish");
      const float x = static_cast<float>(i % 10) - 4.5f, y = static_cast<float>(i / 10) * 0.6f - 3;
      fish->transform()->SetPosition({i == 0 ? 0 : x * 1.5f, 41.5f + (i == 0 ? 0 : y), 8 + static_cast<float>(i % 7)});
      GameObject* hitbox = GameObject::Create("Hitbox", GameObject::Create("Body", fish->transform())->transform());
      hitbox->SetLayer(LayerMask::NameToLayer("enemy"));
      hitbox->AddComponent<SphereCollider>()->SetRadius(0.4f);
      fish->AddComponent<BenchFish>();
    }
    auto gunPass = std::make_shared<EquipmentPassport>();
    gunPass->equipmentCategory = EquipmentCategory::Spearguns;
    gunPass->prefabPath = "Spearguns/Speargun1";
    gunPass->effectPath = "Effects/Harpoon1";
    gun->onStart();
    gun->UpdateParams();
    gun->SetHarpoon(gunPass);
    gm->isUpperWater = false;
  }
  te.Advance(2.5);  // past the look's start-up lock; a locked gun has found its fish by now
  // The diver swims back and forth on the spot, so the fish stay where they were.
  float way = 1;
  for (auto _ : state) {
    in->MoveInput({0, way});
    way = -way;
    te.engine().Step();
  }
  state.counters["locked"] = gun->IsFollowingTarget() ? 1 : 0;
}

void BM_DiverFrameSearching(benchmark::State& state) { DiverFrame(state, false); }
void BM_DiverFrameLocked(benchmark::State& state) { DiverFrame(state, true); }
BENCHMARK(BM_DiverFrameSearching)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DiverFrameLocked)->Unit(benchmark::kMicrosecond);

}  // namespace
