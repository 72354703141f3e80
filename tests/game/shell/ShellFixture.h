#pragma once
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/services/LocalMetricsService.h"
#include "game/shell/analytics/AppmetrikaProvider.h"
#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/platform/PlatformSDKs.h"

/// The services the shell's tests stand on, built as the game builds them, inside a TestEngine.
namespace ShellFixture {

/// The platform layer, not started yet: the profile is still on its way.
inline PlatformSDKs* AddPlatformLayer() { return GameObject::Create("PlatformSDKs")->AddComponent<PlatformSDKs>(); }

/// The platform layer started on this device: the saved profile, or a fresh one, is in.
inline PlatformSDKs* ReceiveProfile() {
  PlatformSDKs* sdk = AddPlatformLayer();
  sdk->Init();
  return sdk;
}

/// The analytics hub with the provider that writes the local metrics file; both are ready once
/// the first frame has run.
inline FAnalytics* AddMetricsHub() {
  BuildScope scope;
  GameObject* go = GameObject::Create("FAnalytics");
  go->AddComponent<AppmetrikaProvider>();
  return go->AddComponent<FAnalytics>();
}

/// Every event the metrics file holds, in the order it was written.
inline std::vector<nlohmann::json> MetricsEvents() {
  std::vector<nlohmann::json> events;
  std::ifstream in(Engine::current()->GetSystem<LocalMetricsService>().sink().FilePath());
  for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
  return events;
}

}  // namespace ShellFixture
