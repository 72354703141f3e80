/*
 * Leads a new player through shooting, looking, moving, selling the catch and buying in the shop.
 * SetState starts Step, which waits for the end of the frame, stores the state and runs its
 * EntryAction; Update, game events and taps on the mask's hole then choose what follows. In the
 * shop part the entry actions themselves move helpState on, so a tap, which enters the current
 * state again, performs the next action. Step and Update do nothing before isInit is set or after
 * the profile marks the tutorial completed. When a control or shop row is missing, the chain goes
 * to EndHelpScreen, which sets that mark.
 */
#include "game/screens/tutorial/HelpView.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/diver/DiverInputs.h"
#include "game/diver/FP_Input.h"
#include "game/diver/Shooting.h"
#include "game/screens/common/Screens.h"
#include "game/screens/hud/GamePlayUI.h"
#include "game/screens/shop/FishingPondUI.h"
#include "game/screens/shop/ShopUI.h"
#include "game/screens/shop/ShopsItemUI.h"
#include "game/screens/tutorial/HandAnimation.h"
#include "game/screens/tutorial/ScreenMaskController.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/shell/views/UIView.h"

// Step passes these names to Screens::Report, so changing a string changes what is reported. There
// is no default case, which lets a compiler warn when a new state lacks a name.
std::string_view HelpStateName(HelpState state) {
  switch (state) {
    case HelpState::WaitFireButton: return "WaitFireButton";
    case HelpState::FirePressed: return "FirePressed";
    case HelpState::LookToFish: return "LookToFish";
    case HelpState::ShowLookToFishHelp: return "ShowLookToFishHelp";
    case HelpState::MovePlayer: return "MovePlayer";
    case HelpState::ShowMovePlayerHelp: return "ShowMovePlayerHelp";
    case HelpState::ShowFishingPond: return "ShowFishingPond";
    case HelpState::SellAllFish: return "SellAllFish";
    case HelpState::WaitSellBtn: return "WaitSellBtn";
    case HelpState::ShowShop: return "ShowShop";
    case HelpState::WaitUpgradeSpeargun: return "WaitUpgradeSpeargun";
    case HelpState::ChooseMasks: return "ChooseMasks";
    case HelpState::WaitBuyMask: return "WaitBuyMask";
    case HelpState::BuyMask: return "BuyMask";
    case HelpState::EndHelpScreen: return "EndHelpScreen";
    case HelpState::None: return "None";
  }
  return "";
}

namespace {
// Having no profile counts as completed, so Step and Update stay idle and their callers need no
// separate test.
bool Completed() {
  PlayerInfo* p = Screens::Profile();
  return !p || p->TutorialCompleted();
}
/// The rectangle a control is drawn in: its own, or that of its first child with one when the
/// control's root is a plain holder.
RectTransform* RectOf(GameObject* control) {
  if (auto* r = dynamic_cast<RectTransform*>(control->transform())) return r;
  Transform* t = control->transform();
  for (int i = 0; i < t->childCount(); ++i)
    if (auto* r = dynamic_cast<RectTransform*>(t->GetChild(i))) return r;
  // HighlightBtn treats null as a missing control and ends the tutorial.
  return nullptr;
}
// The parent is what gets raised, not the object itself. HighlightBtn relies on this by calling it
// for a mask that is already active, just to bring it forward again.
void SetActive(const Ref<GameObject>& o, bool on) {
  if (!o) return;
  o->SetActive(on);
  // An opened view is brought to the front, so the tutorial's covers come forward when shown.
  if (on && o->transform()->parent()) o->transform()->parent()->SetAsLastSibling();
}
}  // namespace

GameObject* HelpView::GetViewObject() const { return const_cast<GameObject*>(gameObject()); }
void HelpView::Show() { SetActive(content, true); }
void HelpView::Hide() { SetActive(content, false); }
void HelpView::CloseView() {
  if (uiView) uiView->HideView(EquipViewTypes::HelpScreen);
}

void HelpView::Init(UIView* view) {
  uiView = view;
  if (view) {
    fishingPondUI = dynamic_cast<FishingPondUI*>(view->GetView(EquipViewTypes::FishingPond));
    shopUI = dynamic_cast<ShopUI*>(view->GetView(EquipViewTypes::Shop));
  }
  GameManager* gm = GameManager::Instance();
  if (!_input && gm) _input = gm->_input;
  if (!_fpInput && gm) {
    // The component beside Shooting is preferred; the player's own object is tried when that gives
    // nothing.
    if (gm->Shooting) _fpInput = gm->Shooting->gameObject()->GetComponent<FP_Input>();
    if (!_fpInput && gm->player)
      if (auto* go = dynamic_cast<GameObject*>(gm->player.get())) _fpInput = go->GetComponent<FP_Input>();
  }
  // Has to come before the first Step is started, because Step returns at once while isInit is
  // false.
  if (PlatformSDKs* sdk = PlatformSDKs::Instance(); sdk && sdk->isPlayerDataRecieved) isInit = true;
  if (PlayerInfo* p = Screens::Profile(); p && !p->TutorialCompleted()) StartRoutine(Step(HelpState::WaitFireButton));
  if (!handAnimation) handAnimation = gameObject()->GetComponent<HandAnimation>();
}

// The handlers capture this, so they must not outlive the component; subs_ collects them and
// OnDisable drops them together.
void HelpView::OnEnable() {
  subs_ += PlatformSDKs::OnDataRecieved.Subscribe([this] { DataRecieved(); });
  subs_ += Shooting::StartShooting.Subscribe([this] { StartShooting(); });
  subs_ += Shooting::onPlayerFollow.Subscribe([this](bool locked) { OnPlayerFollow(locked); });
  subs_ += UIView::onSimpleViewOpenedType.Subscribe([this](EquipViewTypes t, bool o) { OnSimpleViewOpenedType(t, o); });
  subs_ += ShopUI::onItemLoaded.Subscribe([this](ShopsItemUI* row) { OnItemLoaded(row); });
  subs_ += MaskClick::OnHoleClick.Subscribe([this] { HoleClick(); });
}

void HelpView::OnDisable() { subs_.Reset(); }

void HelpView::SetState(HelpState state) { StartRoutine(Step(state)); }

// The wait means that helpState still holds the old value for the rest of the calling code, and
// handlers that run meanwhile judge by it. Conditions are tested before the wait, not after.
// Listeners get helpState as the entry action left it: entering SellAllFish announces WaitSellBtn.
Routine HelpView::Step(HelpState state) {
  if (!isInit || Completed()) co_return;
  co_await EndOfFrame();
  helpState = state;
  Screens::Report(HelpStateName(state));
  co_await EntryAction();
  onHelpStateChanged(helpState);
}

Routine HelpView::EntryAction() {
  HandAnimation* hand = handAnimation.get();
  auto stopHand = [this] {
    if (handAnimation) handAnimation->StopHandAnimation();
  };
  switch (helpState) {
    case HelpState::WaitFireButton:
      co_await Seconds(0.5);
      WaitFire();
      break;
    case HelpState::FirePressed:
      SetActive(FirePanelMask, false);
      stopHand();
      StartRoutine(Step(HelpState::LookToFish));
      // LookToFish counts its four seconds from this moment.
      startActionTime = Time::time();
      break;
    case HelpState::LookToFish:
      SetActive(FirePanelMask, false);
      Controls(false);
      break;
    case HelpState::ShowLookToFishHelp:
      if (!Desktop()) LookFishHelp();
      break;
    case HelpState::MovePlayer:
      stopHand();
      SetActive(FirePanelMask, false);
      Controls(false);
      break;
    case HelpState::ShowMovePlayerHelp:
      if (!Desktop()) MovePlayerHelp();
      break;
    case HelpState::ShowFishingPond:
      stopHand();
      Controls(false);
      break;
    case HelpState::SellAllFish:
      SetActive(maskContent, true);
      // Moved on directly, without a Step: the button is only pointed at now, and the tap on the
      // hole then enters WaitSellBtn, which does the selling.
      helpState = HelpState::WaitSellBtn;
      StartRoutine(HighlightBtn(fishingPondUI && fishingPondUI->_btnSellFish()
                                   ? Ref<GameObject>(fishingPondUI->_btnSellFish()->gameObject())
                                   : Ref<GameObject>()));
      break;
    case HelpState::WaitSellBtn:
      stopHand();
      // The state remains WaitSellBtn after the sale, until OnItemLoaded sees the speargun's row.
      if (fishingPondUI) fishingPondUI->SellAllFish();
      break;
    case HelpState::ShowShop:
      // From here on, OnItemLoaded may request this step again.
      shopStepPending_ = false;
      // Tops the purse up to 50 and leaves a larger sum alone: 20 becomes 50, 80 stays 80. If the
      // change makes the shop rebuild its rows, OnItemLoaded points at the new speargun row, as it
      // accepts ShowShop too.
      if (PlayerInfo* p = Screens::Profile(); p && p->Gold() < 50) p->SetGold(50);
      stopHand();
      helpState = HelpState::WaitUpgradeSpeargun;
      break;
    case HelpState::WaitUpgradeSpeargun:
      if (speargun) speargun->onClick();
      stopHand();
      // Set before the category changes, so that a mask row announced during that call already
      // finds ChooseMasks; otherwise OnItemLoaded would pass it over.
      helpState = HelpState::ChooseMasks;
      if (shopUI) shopUI->ChangeCategory(EquipmentCategory::Masks);
      break;
    case HelpState::BuyMask:
      buyPending_ = false;
      // Raised before the click and held until the shop is hidden. Meanwhile helpState is still
      // BuyMask, and without the flag a rebuilt row would be highlighted again and another tap
      // would start a second purchase.
      buyingMask_ = true;
      if (mask) mask->onClick();
      SetActive(maskContent, false);
      stopHand();
      co_await Seconds(0.2);
      if (uiView) uiView->HideView(EquipViewTypes::Shop);
      buyingMask_ = false;
      StartRoutine(Step(HelpState::EndHelpScreen));
      break;
    case HelpState::EndHelpScreen:
      stopHand();
      helpState = HelpState::None;
      SetActive(maskContent, false);
      Controls(false);
      // From here Completed() is true, so Step refuses new states and Update returns early.
      if (PlayerInfo* p = Screens::Profile()) p->SetTutorialCompleted(true);
      SetActive(FirePanelMask, false);
      GrantFreeOxygenUpgradeIfEligible();
      break;
    default:
      break;
  }
  (void)hand;
}

void HelpView::WaitFire() {
  SetActive(FirePanelMask, true);
  if (firePanelHole) firePanelHole->UpdateMask(fireButton.get());
  if (handAnimation) handAnimation->ShowHandAnimationToRect(fireButton.get(), 40);
  // True hides the gameplay controls while the mask is up; the entry actions of the later steps
  // bring them back with false.
  Controls(true);
  Tip("Shoot the fish");
}

void HelpView::LookFishHelp() {
  if (Desktop()) return;
  if (handAnimation) handAnimation->StopHandAnimation();
  if (lookBtn) lookBtn->gameObject()->SetActive(true);
  if (handAnimation) handAnimation->MoveHandAnimation(lookBtn.get(), lookEndPointBtn.get());
  Tip("turn to the fish");
}

void HelpView::MovePlayerHelp() {
  if (Desktop()) return;
  if (handAnimation) handAnimation->StopHandAnimation();
  if (moveBtn) moveBtn->gameObject()->SetActive(true);
  if (handAnimation) handAnimation->MoveHandInInfinityLoop(moveBtn.get(), 20, 3);
  Tip("swim further");
}

void HelpView::Tip(const char* key) {
  GameManager* gm = GameManager::Instance();
  if (gm && gm->popupManager) gm->popupManager->Add(PopupManager::Build(PopupType::MiddleTip).AddTitle(Screens::L(key)));
}

void HelpView::Controls(bool hide) {
  GameManager* gm = GameManager::Instance();
  if (gm && gm->GamePlayUi) gm->GamePlayUi->HideGamePlayUI(hide);
}

bool HelpView::Desktop() const {
  PlatformSDKs* sdk = PlatformSDKs::Instance();
  return sdk && sdk->deviceType() == DeviceType::Desktop;
}

// _input wins whenever it is set, even when it reads zero; _fpInput is just the fallback.
Vector2 HelpView::Look() const {
  if (_input) return _input->look;
  if (_fpInput) return _fpInput->LookInput();
  return {0, 0};
}

Vector2 HelpView::Move() const {
  if (_input) return _input->move;
  if (_fpInput) {
    const Vector3 m = _fpInput->MoveInput();
    // The fallback reports movement on the ground plane, so its z becomes y here.
    return {m.x, m.z};
  }
  return {0, 0};
}

void HelpView::StartShooting() {
  if (helpState == HelpState::WaitFireButton) SetState(HelpState::FirePressed);
}

// Enters the same state again on purpose: the mask, the hand and the tip return half a second
// after the player locks on.
void HelpView::OnPlayerFollow(bool locked) {
  if (locked && helpState == HelpState::WaitFireButton) SetState(HelpState::WaitFireButton);
}

void HelpView::OnSimpleViewOpenedType(EquipViewTypes type, bool opened) {
  // Compares the state by number, so reordering the enumerators changes which steps react to the
  // pond view; the range test at the end of Update depends on their order as well.
  if (type == EquipViewTypes::FishingPond && opened && !Completed() && static_cast<int>(helpState) < 7)
    SetState(HelpState::SellAllFish);
}

void HelpView::OnItemLoaded(ShopsItemUI* row) {
  if (!row || Completed()) return;
  Ref<GameObject> rowObject(row->gameObject());
  // The shop may build its rows again in the same frame; the newest row of the item is the one
  // pointed at, and the step it leads to runs once.
  const bool isSpeargun = row->goodPassport && row->goodPassport->equipmentType == EquipmentType::Speargun1;
  if (helpState == HelpState::WaitSellBtn && isSpeargun) {
    speargun = row;
    StartRoutine(HighlightBtn(rowObject));
    // Two speargun rows loaded in one frame both start a highlight, but they request ShowShop
    // once; its entry action clears the flag.
    if (!shopStepPending_) {
      shopStepPending_ = true;
      SetState(HelpState::ShowShop);
    }
  }
  // A row rebuilt while it is pointed at (a change of gold redraws the shop) takes its place.
  const bool spearGunStep = helpState == HelpState::ShowShop || helpState == HelpState::WaitUpgradeSpeargun;
  if (spearGunStep && isSpeargun) {
    speargun = row;
    StartRoutine(HighlightBtn(rowObject));
  }
  // Masks are matched by category, not by item. The first mask row turns ChooseMasks into BuyMask,
  // and each further one still passes this test, so the last one loaded is pointed at and later
  // clicked. Once the purchase is under way, new rows are ignored.
  const bool waitingForMask = helpState == HelpState::ChooseMasks || (helpState == HelpState::BuyMask && !buyingMask_);
  if (waitingForMask && row->goodPassport && row->goodPassport->equipmentCategory == EquipmentCategory::Masks) {
    mask = row;
    StartRoutine(HighlightBtn(rowObject));
    helpState = HelpState::BuyMask;
  }
}

// A tap on the hole runs the current state's entry action, so what it does depends on where the
// previous action left helpState. For BuyMask two flags keep the purchase single: buyPending_
// covers the time from the tap to the step's entry, buyingMask_ the time from there until the shop
// is hidden.
void HelpView::HoleClick() {
  if (helpState == HelpState::BuyMask) {
    if (buyingMask_ || buyPending_) return;
    buyPending_ = true;
  }
  SetState(helpState);
}

// Cuts the mask's hole over the control after one wait and shows the hand after a second. The
// rectangle is looked up again each time instead of being kept, because the control may be gone
// after a wait. The number taken at the start tells whether a later call has replaced this one: of
// three rows loaded together, the third alone gets the mask and hand.
Routine HelpView::HighlightBtn(Ref<GameObject> control) {
  auto rectOf = [&control]() -> RectTransform* { return control ? RectOf(control.get()) : nullptr; };
  const int generation = ++highlightGeneration_;
  co_await EndOfFrame();
  // A newer highlight took over (the row was built again): this one has nothing left to do.
  if (generation != highlightGeneration_) co_return;
  if (!rectOf()) {
    Screens::Report("HighlightBtn_Obj_NULL1");
    SetState(HelpState::EndHelpScreen);
    co_return;
  }
  // The view the control sits in may have opened after the mask was shown, in front of it; the
  // mask and the hand go in front again, so the tap lands on the mask and both stay in sight.
  if (maskContent && maskContent->activeSelf()) SetActive(maskContent, true);
  if (screenMaskController) screenMaskController->UpdateMask(rectOf());
  if (handAnimation) handAnimation->StopHandAnimation();
  co_await EndOfFrame();
  if (generation != highlightGeneration_) co_return;
  if (!rectOf()) {
    Screens::Report("HighlightBtn_Obj_NULL2");
    SetState(HelpState::EndHelpScreen);
  } else if (handAnimation) {
    handAnimation->ShowHandAnimationToRect(rectOf(), 40);
  }
}

// Giving up takes the same final step as a normal finish, so the completed mark and the oxygen
// upgrade are handled there too.
void HelpView::End(const char* warning) {
  Debug::LogWarning(warning);
  SetState(HelpState::EndHelpScreen);
}

// Watches the player's input and the clock during the look and move steps, then checks whether a
// shop step has stalled. startActionTime is set again on each timeout, so every attempt gets its
// full time.
void HelpView::Update() {
  if (!isInit || Completed()) return;
  const float now = Time::time();
  const Vector2 look = Look();
  const Vector2 move = Move();
  switch (helpState) {
    case HelpState::LookToFish:
      if (now > startActionTime + 4) {
        Screens::Report("SHOW_LOOK_HELP");
        startActionTime = now;
        SetState(HelpState::ShowLookToFishHelp);
      }
      if (look.x > 0.03f || look.y > 0.03f) {
        Screens::Report("LOOK_HIMSELF");
        startActionTime = now;
        SetState(HelpState::MovePlayer);
      }
      break;
    case HelpState::ShowLookToFishHelp:
      // Without a turn, the help is repeated just after 5 and 10 seconds, and the third failure,
      // after about 15, moves on to MovePlayer. Desktop goes through the same timing, though
      // LookFishHelp shows nothing there.
      if (now > startActionTime + 5) {
        ++failed_cnt;
        startActionTime = now;
        Screens::Report(Format("LOOK_FAILED_{0}", failed_cnt));
        if (failed_cnt < 3) LookFishHelp();
        else SetState(HelpState::MovePlayer);
      }
      if (look.x > 0.02f || look.y > 0.02f) {
        Screens::Report("LOOK_SUCCESS");
        startActionTime = now;
        SetState(HelpState::MovePlayer);
      }
      break;
    case HelpState::MovePlayer:
      if (now > startActionTime + 4) {
        Screens::Report("SHOW_MOVE_HELP");
        // The counter is shared with the look step, so failures from there must not use up the
        // attempts at moving.
        failed_cnt = 0;
        startActionTime = now;
        SetState(HelpState::ShowMovePlayerHelp);
      }
      if (move.x > 0.1f || move.y > 0.1f) {
        Screens::Report("MOVE_HIMSELF");
        SetState(HelpState::ShowFishingPond);
      }
      break;
    case HelpState::ShowMovePlayerHelp:
      if (now > startActionTime + 5) {
        ++failed_cnt;
        startActionTime = now;
        Screens::Report(Format("MOVE_FAILED_{0}", failed_cnt));
        if (failed_cnt < 3) MovePlayerHelp();
        else SetState(HelpState::ShowFishingPond);
      }
      if (move.x > 0.1f || move.y > 0.1f) {
        Screens::Report("MOVE_SUCCESS");
        SetState(HelpState::ShowFishingPond);
      }
      break;
    default:
      break;
  }
  // The shop steps wait for rows the shop builds; a shop without them, or a dive that begins
  // first, would hold the tutorial for ever, so it ends instead.
  const bool shopStep = helpState == HelpState::WaitSellBtn || helpState == HelpState::ChooseMasks;
  if (shopStep && uiView && uiView->IsOpen(EquipViewTypes::Shop)) {
    // A negative value means that no wait is being timed. The first frame with the shop open
    // stores the time; closing the shop or leaving these two states resets it, so separate visits
    // don't add up.
    if (shopOpenSince_ < 0) shopOpenSince_ = now;
    else if (now - shopOpenSince_ > missingRowSeconds)
      End("HelpView: the shop has no row to point at; the tutorial ends");
  } else {
    shopOpenSince_ = -1;
  }
  const int s = static_cast<int>(helpState);
  GameManager* gm = GameManager::Instance();
  // Both ends are included: SellAllFish, BuyMask and the states numbered between them.
  if (gm && gm->onHunting && s >= static_cast<int>(HelpState::SellAllFish) && s <= static_cast<int>(HelpState::BuyMask))
    End("HelpView: a dive began before the shop steps; the tutorial ends");
}

void HelpView::GrantFreeOxygenUpgradeIfEligible() {
  PlayerInfo* p = Screens::Profile();
  // The stored mark limits the gift to once per profile.
  if (!p || p->FreeOxygenUpgradeGranted()) return;
  auto levels = p->ParamLevel();
  int level = 0;
  // A profile with no oxygen entry counts as level 0 and goes to 1; level 3 goes to 4.
  levels.TryGetValue(EquipmentParams::oxygen, level);
  levels[EquipmentParams::oxygen] = level + 1;
  p->SetParamLevel(levels);
  p->SetFreeOxygenUpgradeGranted(true);
  // Comes after the new level is stored, so a reload that reads the profile finds it.
  DiverWorldEvents::ReloadParams();
  Screens::Report("FTUE_FREE_OXYGEN_UPGRADE_GRANTED", "level", level + 1);
}
