// The item system's two hot paths: loading the whole catalogue at start-up, and the owned-items
// save that follows every inventory change.
#include <benchmark/benchmark.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/catalogue/SaverEquipment.h"
#include "game/catalogue/scene/CatalogueScene.h"
#include "game/shell/platform/PlatformSDKs.h"

namespace {

void BM_LoadCatalogue(benchmark::State& state) {
  TestEngine te;
  auto* loader = GameObject::Create("Loader")->AddComponent<LoaderEquipment>();
  for (auto _ : state) {
    loader->LoadFromResources();
    benchmark::DoNotOptimize(loader->eqRes.data());
  }
  state.counters["records"] = static_cast<double>(loader->eqRes.size());
}
BENCHMARK(BM_LoadCatalogue)->Unit(benchmark::kMillisecond);

// 200 items in the diver's tree: the owned-items text alone, or stored into the profile, which then
// rewrites the whole profile into the preference store.
void SaveOwnedItems(benchmark::State& state, bool withProfile) {
  TestEngine te;
  if (withProfile) {
    auto* sdk = GameObject::Create("PlatformSDKs")->AddComponent<PlatformSDKs>();
    sdk->Init();
  }
  EquipmentSystem* es = InstallCatalogue(nullptr, nullptr).equipmentSystem;
  es->onInit();
  es->StartRoutine(es->LoadLevel());
  LoaderEquipment* loader = es->loaderEquipment.get();
  const EquipmentType kinds[] = {EquipmentType::Carp, EquipmentType::Mask1, EquipmentType::Arrow1,
                                 EquipmentType::Speargun1};
  for (int i = 0; es->pocket && i < 198; ++i)
    loader->CreateEquipment(*loader->FindRecord(kinds[i % 4]), false, es->pocket->virtualGO->transform(), false);
  SaverEquipment* saver = es->saverEquipment.get();
  saver->SaveEquipmentFromScene();
  for (auto _ : state) {
    if (withProfile) {
      saver->SaveStruct();
    } else {
      std::string text = saver->BuildText();
      benchmark::DoNotOptimize(text.data());
    }
  }
  state.counters["rows"] = static_cast<double>(saver->structure.size());
  state.counters["bytes"] = static_cast<double>(saver->BuildText().size());
}
void BM_SaveOwnedItems(benchmark::State& state) { SaveOwnedItems(state, false); }
void BM_SaveOwnedItemsIntoTheProfile(benchmark::State& state) { SaveOwnedItems(state, true); }
BENCHMARK(BM_SaveOwnedItems)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveOwnedItemsIntoTheProfile)->Unit(benchmark::kMicrosecond);

}  // namespace
