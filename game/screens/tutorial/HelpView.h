#pragma once
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "game/diver/DiverWorld.h"
#include "game/shell/views/iSimpleView.h"

class DiverInputs;
class FishingPondUI;
class FP_Input;
class GameObject;
class HandAnimation;
class RectTransform;
class ScreenMaskController;
class ShopUI;
class ShopsItemUI;
class UIView;

/// The name of a tutorial state, as analytics reports it.
std::string_view HelpStateName(HelpState state);

/// The first-run tutorial: leads a new player once through shooting, looking, swimming, selling,
/// upgrading and buying, with the dark mask around the control it points at and the hand over it.
/// Every step is announced, and the diver's oxygen clock holds still while the player learns.
class HelpView : public Component, public iSimpleView {
 public:
  Ref<GameObject> content, maskContent, FirePanelMask;
  Ref<RectTransform> fireButton, startFireHandPoint, lookBtn, lookEndPointBtn, moveBtn;
  Ref<ScreenMaskController> screenMaskController;
  /// Cuts the fire panel's clear rectangle over the fire button.
  Ref<ScreenMaskController> firePanelHole;
  Ref<DiverInputs> _input;
  Ref<FP_Input> _fpInput;
  UIView* uiView = nullptr;
  Ref<HandAnimation> handAnimation;
  Ref<FishingPondUI> fishingPondUI;
  Ref<ShopUI> shopUI;
  int failed_cnt = 0;
  bool isInit = false;
  float startActionTime = 0;
  Ref<ShopsItemUI> speargun, mask;
  /// A step has run.
  static inline Event<HelpState>& onHelpStateChanged = DiverWorldEvents::onHelpStateChanged;
  HelpState helpState = HelpState::None;
  /// Seconds a shop step waits for the row it points at once the shop is open, before the
  /// tutorial gives up on it rather than stall.
  float missingRowSeconds = 1.5f;

  void Init(UIView* view) override;
  void Show() override;
  void Hide() override;
  EquipViewTypes GetType() const override { return EquipViewTypes::HelpScreen; }
  GameObject* GetViewObject() const override;
  void CloseView();

  /// Starts the step routine of a state.
  void SetState(HelpState state);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Handlers.
  void DataRecieved() { isInit = true; }
  void StartShooting();
  void OnPlayerFollow(bool locked);
  void OnSimpleViewOpenedType(EquipViewTypes type, bool opened);
  void OnItemLoaded(ShopsItemUI* row);
  void HoleClick();

  void GrantFreeOxygenUpgradeIfEligible();

 private:
  SubscriptionSet subs_;
  /// A click on the mask while buying the mask does not buy it twice.
  bool buyingMask_ = false;
  bool buyPending_ = false;
  /// Game time at which the shop was seen open in a shop step; negative while it is not.
  float shopOpenSince_ = -1;
  /// The shop step is started and has not run yet.
  bool shopStepPending_ = false;
  /// Counts highlights; only the newest one acts.
  int highlightGeneration_ = 0;

  Routine Step(HelpState state);
  Routine EntryAction();
  Routine HighlightBtn(Ref<GameObject> control);
  void WaitFire();
  void LookFishHelp();
  void MovePlayerHelp();
  void Tip(const char* key);
  void Controls(bool hide);
  void End(const char* warning);
  Vector2 Look() const;
  Vector2 Move() const;
  bool Desktop() const;
};
