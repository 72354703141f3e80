#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/shell/profile/EquipmentEnums.h"
#include "game/catalogue/ParamsTables.h"
#include "game/shell/profile/PlayerInfo.h"

/// The diver's effective parameters, from the upgrade levels in "paramsData", the worn speargun's
/// level in "SpeargunsData" and the parameters of every worn item; recomputed on every change of
/// equipment or level and announced through `UpdateParams`.
class PlayerParams : public Component {
 public:
  static constexpr const char* kParamsPath = "paramsData";
  static constexpr const char* kGunsPath = "SpeargunsData";

  /// The effective parameters; replaced whole by each recompute, empty until the first.
  OrderedDict<EquipmentParams, float> playersParam;
  /// The base set, every value 0; its order is the order of each recompute.
  OrderedDict<EquipmentParams, float> playersParam0;
  /// The upgrade table; none until loaded.
  std::optional<ParamsData> paramDict;
  /// The speargun table; none until loaded.
  std::optional<SpeargunsData> speargunDict;
  /// Raised after each completed recompute.
  static inline Event<> UpdateParams;
  bool isInit = false;

  PlayerParams();

  /// Loads both tables and recomputes.
  void OnInit();
  /// Recomputes from the profile and the worn items, then raises `UpdateParams`.
  void ReloadParams();
  void ResetParams();
  /// A column of a parameter's upgrade level; 0 for anything missing.
  float GetParam(EquipmentParams key, ParamType column, int level) const;
  /// The effective value of a parameter; 0 when it has none.
  float Get(EquipmentParams key) const;

  bool wantsFrameCalls() const override { return false; }

 private:
  template <typename Table>
  void LoadParamsFromJson(std::string_view path, std::optional<Table>& table);
};
