#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"
#include "game/shell/views/iSimpleView.h"

class Button;
class Graphic;
class Image;
class LevelCycle;
class Text;

/// The splash after a death: why the dive ended, the air the diver has, how much of the lake's
/// collection is caught and which kind is next, and two ways on: hunt again or go for more air.
class SplashDeathView : public Component, public iSimpleView {
 public:
  EquipViewTypes equipViewType = EquipViewTypes::SplashOxygenRanOut;
  Ref<GameObject> content;
  Ref<Text> deathTitleText;
  Ref<Text> locationProgressTitleText;
  Ref<Text> currentOxygenSecondsText;
  Ref<Text> progressText;
  Ref<Image> progressFillImage;
  Ref<Text> remainingToOpenText;
  Ref<Image> nextTargetIcon;
  Ref<Text> nextTargetNameText;
  Ref<GameObject> nextTargetBlock;
  Ref<Button> retryButton;
  Ref<Button> upgradeOxygenButton;
  Ref<Text> upgradeOxygenHintText;
  Ref<Graphic> upgradeOxygenHighlightTarget;
  Color upgradeOxygenHighlightedColor{1, 1, 1, 1};
  Color upgradeOxygenNormalColor{1, 1, 1, 1};
  UIView* uiView = nullptr;
  Ref<LevelCycle> cachedLevelCycle;

  void Init(UIView* view) override;
  void Show() override;
  void Hide() override;
  EquipViewTypes GetType() const override { return equipViewType; }
  GameObject* GetViewObject() const override { return gameObject(); }
  bool isSplashDeathView() const override { return true; }

  void BindButtons();
  void UpdateStaticTexts();
  void UpdateCurrentOxygenSecondsText();
  void UpdateProgressAndNextTarget();
  void UpdateUpgradeOxygenAffordability();
  void SetNextTargetVisible(bool visible);
  void SetUpgradeOxygenHint(const std::string& text);
  void SetUpgradeOxygenHighlighted(bool on);
  void OnRetryClicked();
  void OnUpgradeOxygenClicked();
  LevelCycle* GetLevelCycle();
  /// Hides the splash.
  void Close();
  /// The current lake's kinds: its fish records in ring order, one per kind.
  static std::vector<PassportPtr> LakeKinds(int lake);
  bool highlighted() const { return highlighted_; }
  bool wantsFrameCalls() const override { return false; }

 private:
  std::string DeathType() const;
  bool highlighted_ = false;
};
