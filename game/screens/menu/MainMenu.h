#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/shell/views/EquipViewTypes.h"

/// The row of navigation buttons inside a full-screen view. Which buttons it offers grows with
/// the play cycle; it never offers the view it sits in.
class MainMenu : public Component {
 public:
  /// The type of the view holding the bar, found when the bar is enabled.
  EquipViewTypes currentType = EquipViewTypes::None;
  Ref<GameObject> content;
  Ref<GameObject> InAppShop, FishingPond, Shop, Upgrades, Quests, Tournament, Menu, Lakes, leaderboard;

  /// Shows (true) or hides (false) the bar and its switchable buttons.
  void EnableAll(bool disable);

  void ShowMenu();
  void ShowShop();
  void ShowFishingPond();
  void ShowSettings();
  void ShowLakes();
  void ShowInAppShop();
  void ShowUpgrades();
  void ShowQuests();
  void ShowLeaderboard();
  void onExit();

  void OnEnable() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  void Open(EquipViewTypes type);
};
