// What a change of the saved state costs the frame: the profile and the owned items serialised on the
// game thread, the write to disk left to the store's writer.
#include <benchmark/benchmark.h>

#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/catalogue/SaverEquipment.h"
#include "game/catalogue/scene/CatalogueScene.h"
#include "game/shell/platform/PlatformSDKs.h"

namespace {

/// One profile change of a player some way into the game.
void BM_FrameCostOfAProfileChange(benchmark::State& state) {
  TestEngine te;
  auto* sdk = GameObject::Create("PlatformSDKs")->AddComponent<PlatformSDKs>();
  sdk->Init();
  PlayerInfo* p = sdk->playerInfo();
  std::vector<std::string> steps;
  for (int i = 0; i < 40; ++i) steps.push_back("step_" + std::to_string(i));
  p->SetTutorialStepsList(steps);
  p->SetPlayersData(std::string(20000, 'x'));
  int gold = 0;
  for (auto _ : state) p->SetGold(++gold);
  PlayerPrefs::Flush();
}
BENCHMARK(BM_FrameCostOfAProfileChange)->Unit(benchmark::kMicrosecond);

/// A fish taken from the lake into the pocket, with some items owned (a player's usual few dozen, and
/// a hoard of 200): the move rewrites the owned-items text into the profile, and the profile into the store.
void BM_FrameCostOfACatchIntoThePocket(benchmark::State& state) {
  TestEngine te;
  auto* sdk = GameObject::Create("PlatformSDKs")->AddComponent<PlatformSDKs>();
  sdk->Init();
  EquipmentSystem* es = InstallCatalogue(nullptr, nullptr).equipmentSystem;
  es->onInit();
  es->StartRoutine(es->LoadLevel());
  LoaderEquipment* loader = es->loaderEquipment.get();
  const EquipmentType kinds[] = {EquipmentType::Mask1, EquipmentType::Arrow1, EquipmentType::Speargun1};
  for (int i = 0; es->person && i < state.range(0); ++i)
    loader->CreateEquipment(*loader->FindRecord(kinds[i % 3]), false, es->person->virtualGO->transform(), false);
  GameObject* fishNode = loader->CreateEquipment(*loader->FindRecord(EquipmentType::Carp), false,
                                                 es->scene->virtualGO->transform(), false);
  const PassportPtr fish = fishNode->GetComponent<Equipment>()->equipment;
  es->saverEquipment->SaveEquipmentFromScene();
  EquipmentControllerExtensions* inventory = es->equipmentControllerExt.get();
  for (auto _ : state) {
    if (!inventory->ChangeParent(fish, es->pocket, false)) state.SkipWithError("the pocket has no room");
    state.PauseTiming();
    inventory->ChangeParent(fish, es->scene, false);
    state.ResumeTiming();
  }
  state.counters["owned-items bytes"] = static_cast<double>(sdk->playerInfo()->PlayersData().size());
  state.counters["store bytes"] = static_cast<double>(PlayerPrefs::GetString("PLAYER_DATA_1.0.0").size());
  PlayerPrefs::Flush();
}
BENCHMARK(BM_FrameCostOfACatchIntoThePocket)->Unit(benchmark::kMicrosecond)->Arg(30)->Arg(200);

}  // namespace
