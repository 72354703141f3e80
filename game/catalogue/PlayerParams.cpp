/*
 * Computes the diver's effective parameters from the loaded tables, the profile's levels and the
 * worn items. OnInit loads the tables and starts the first ReloadParams, which builds a new set
 * from the zero base, stores it and then notifies listeners. Get reads the stored result, while
 * GetParam reads the upgrade table directly.
 */
#include "game/catalogue/PlayerParams.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/platform/Resources.h"
#include "game/catalogue/CatalogueProfile.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"

// These keys fix what a recompute can produce: a parameter found only in a table row or on an item
// is ignored.
PlayerParams::PlayerParams() {
  for (EquipmentParams key :
       {EquipmentParams::oxygen, EquipmentParams::speed, EquipmentParams::health, EquipmentParams::income,
        EquipmentParams::damage, EquipmentParams::shootingLenght, EquipmentParams::shootingRadius,
        EquipmentParams::reloadingTime, EquipmentParams::stealth})
    playersParam0[key] = 0.0f;
}

template <typename Table>
void PlayerParams::LoadParamsFromJson(std::string_view path, std::optional<Table>& table) {
  // Reading into a local table keeps the member as it was when loading fails, so it stays none if
  // it was never loaded.
  Table read;
  if (::LoadParamsFromJson(Resources::LoadText(path), path, read)) table = std::move(read);
}

void PlayerParams::OnInit() {
  LoadParamsFromJson(kParamsPath, paramDict);
  LoadParamsFromJson(kGunsPath, speargunDict);
  // This must be set before the call below, because ReloadParams returns at once while it is
  // false.
  isInit = true;
  ReloadParams();
}

void PlayerParams::ResetParams() { playersParam = playersParam0; }

float PlayerParams::GetParam(EquipmentParams key, ParamType column, int level) const {
  return paramDict ? paramDict->GetParam(key, column, level) : 0.0f;
}

float PlayerParams::Get(EquipmentParams key) const {
  const float* v = playersParam.Find(key);
  return v ? *v : 0.0f;
}

void PlayerParams::ReloadParams() {
  if (!isInit) return;
  std::vector<PassportPtr> worn;
  EquipmentSystem* system = EquipmentSystem::Instance();
  if (system && system->equipmentControllerExt)
    for (const auto& item : system->equipmentControllerExt->GetAllPlayerEquipments())
      if (item->eqSer.state == EquipmentState::PutOn) worn.push_back(item);

  ResetParams();
  OrderedDict<EquipmentParams, float> result = playersParam;
  PlayerInfo* profile = CatalogueProfile();

  const SpeargunsData::Row* gunRow = nullptr;
  for (const auto& item : worn) {
    if (item->equipmentCategory != EquipmentCategory::Spearguns) continue;
    int gunLevel = 0;
    if (profile) profile->SpeargunLevel().TryGetValue(item->equipmentType, gunLevel);
    gunRow = speargunDict ? speargunDict->RowAt(item->equipmentType, gunLevel) : nullptr;
    // A gun the table does not know leaves the upgrade values in place instead of failing the
    // whole recompute: the diver must never dive with stale parameters.
    if (!gunRow)
      Debug::LogWarning(fmt::format("SpeargunsData has no row for {} at level {}", ToString(item->equipmentType), gunLevel));
    // Only the first worn speargun counts, even if its row was not found.
    break;
  }

  OrderedDict<EquipmentParams, int> levels;
  if (profile) levels = profile->ParamLevel();
  for (auto& [key, value] : result) {
    int level = 0;
    levels.TryGetValue(key, level);
    // The set starts at 0, so this sum is the upgrade value itself; a gun column for the same
    // parameter then replaces it.
    value += GetParam(key, ParamType::startVal, level);
    if (gunRow)
      if (auto it = gunRow->find(key); it != gunRow->end()) value = it->second;
  }
  // Item bonuses are fractions and compound: a value of 100 with bonuses 0.1 and 0.2 becomes 100 *
  // 1.1 * 1.2 = 132. They come after the gun values, so those are scaled too.
  for (const auto& item : worn) {
    const auto params = item->floatParams();
    for (auto& [key, value] : result)
      if (auto it = params.find(key); it != params.end()) value *= 1.0f + it->second;
  }
  playersParam = std::move(result);
  // Listeners run after the new set is stored, so Get already gives them the new values.
  UpdateParams.Invoke();
}
