/*
 * Carries out the debug panel's buttons against the live profile, the view registry and the
 * diagnostics hooks. The profile is looked up again on each press, and a press does nothing to it
 * while there is none.
 */
#include "game/shell/diagnostics/DebugAddEquipment.h"

#include <charconv>
#include <regex>
#include <string>

#include "engine/core/Debug.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/diagnostics/DiagnosticsHooks.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/views/UIView.h"

namespace {
PlayerInfo* Profile() {
  PlatformSDKs* sdk = PlatformSDKs::Instance();
  return sdk ? sdk->playerInfo() : nullptr;
}
}  // namespace

void DebugAddEquipment::AddEquipment() {
  const auto& grant = Diagnostics().grantItem;
  // An unfilled hook and a refused grant end in the same warning.
  if (!grant || !grant(_equipmentType)) {
    Debug::LogWarning("DebugAddEquipment: no catalogue record of type " +
                      std::string(ToString(_equipmentType)) + " to grant");
  }
}

void DebugAddEquipment::AddExperience() {
  // The setter takes a total: 50 held and expCount 200 stores 250.
  if (PlayerInfo* p = Profile()) p->SetExperience(p->Experience() + expCount);
}

void DebugAddEquipment::AddGold() {
  if (PlayerInfo* p = Profile()) p->SetGold(moneyCount);
}

void DebugAddEquipment::AddGems() {
  if (PlayerInfo* p = Profile()) p->SetGems(moneyCount);
}

void DebugAddEquipment::ShowEquipView() {
  GameManager* gm = GameManager::Instance();
  if (gm && gm->UiView) gm->UiView->ShowView(equipViewType);
}

void DebugAddEquipment::SetOxygenLevel() {
  PlayerInfo* p = Profile();
  if (!p) return;
  // The levels are edited in a local copy and handed back whole, so the other parameters keep
  // theirs.
  auto levels = p->ParamLevel();
  levels[param] = oxygenLvl;
  p->SetParamLevel(levels);
  // The recompute comes after the store, so that it can see the new level.
  if (Diagnostics().reloadParams) Diagnostics().reloadParams();
}

void DebugAddEquipment::Test() {
  const std::string text = "899\u00A0TST";
  std::smatch m;
  if (std::regex_search(text, m, std::regex(R"((\d+)\s*(\S+))"))) Debug::Log(m[1].str());
  float value = 0;
  // Parsing stops after 899 at the no-break space, so the end check fails for this text and the
  // number is not logged a second time.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc() && end == text.data() + text.size()) Debug::Log(std::to_string(value));
}
