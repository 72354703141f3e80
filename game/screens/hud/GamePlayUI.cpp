/*
 * Runs the display over the dive: it switches controls, fits them to the device type, counts the
 * lake's catch, feeds the target arrow and opens other views through the game manager. Init
 * records the menu's rest position and gathers the fish records, so it must precede ShowLeftMenu
 * and GetFishCount. While enabled, the view listens for shots and device changes; Update ticks the
 * arrow, which calls back into GetH7Target for its target.
 */
#include "game/screens/hud/GamePlayUI.h"

#include <cstdlib>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/RectTransform.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/diver/DiverWorld.h"
#include "game/diver/Shooting.h"
#include "game/screens/common/Screens.h"
#include "game/screens/hud/FishTargetArrowUI.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/shell/views/UIView.h"
#include "game/world/rivals/Tournament.h"

namespace {
void SetShown(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
// Gives null when there is no manager, no player, or a player that is not a GameObject.
Transform* Diver(GameManager* gm) {
  auto* go = gm ? dynamic_cast<GameObject*>(gm->player.get()) : nullptr;
  return go ? go->transform() : nullptr;
}
// Before the platform object exists the answer is false, so the touch controls are treated as
// needed.
bool Desktop() {
  PlatformSDKs* sdk = PlatformSDKs::Instance();
  return sdk && sdk->deviceType() == DeviceType::Desktop;
}
}  // namespace

void GamePlayUI::Init(UIView* uiView) {
  _uiView = uiView;
  if (RectTransform* menu = rectTransform.get()) {
    // The rest position must be read before the menu is shifted aside, because ShowLeftMenu slides
    // back to it.
    startPos = menu->anchoredPosition().x;
    menu->SetAnchoredPosition(Vector2(startPos - initPos, menu->anchoredPosition().y));
  }
  if (!Screens::InAppsShown()) {
    SetShown(offerBanner, false);
    SetShown(btnInAppShop, false);
    SetShown(mainMenuBtnInApp, false);
  }
  allFishes.clear();
  for (const PassportPtr& p : Screens::Catalogue())
    if (p && p->equipmentCategory == EquipmentCategory::Fishes) allFishes.push_back(p);
  if (!fishTargetArrowUI) fishTargetArrowUI = gameObject()->GetComponentInChildren<FishTargetArrowUI>(true);
  if (FishTargetArrowUI* arrow = fishTargetArrowUI.get()) {
    if (GameManager* gm = GameManager::Instance()) {
      // If no diver or no camera is found here, the arrow never becomes ready and stays hidden
      // until Init is called on it again.
      Transform* player = Diver(gm);
      Transform* cam = gm->MainCamera.get();
      if (!cam && Camera::main()) cam = Camera::main()->transform();
      // The arrow keeps this function and calls it at each search, so the target can change
      // without another Init.
      arrow->Init(player, cam, [this] { return GetH7Target(); });
    }
  }
  if (Desktop()) {
    Debug::Log("Hide buttons");
    SetShown(btnLook, false);
    SetShown(btnMove, false);
  }
  // The device type is announced while the scene is still being built, before this view listens;
  // the help panel follows the device type known by now.
  if (PlatformSDKs::Instance()) OnDeviceType();
}

void GamePlayUI::Show() { SetShown(content, true); }
void GamePlayUI::Hide() { SetShown(content, false); }

// The handlers hold a bare this, so OnDisable has to drop the subscriptions before the view can go
// away.
void GamePlayUI::OnEnable() {
  subs_.Add(Shooting::onPlayerShoot.Subscribe([this] { GetFishCount(); }));
  subs_.Add(PlatformSDKs::OnDeviceType.Subscribe([this] { OnDeviceType(); }));
}

void GamePlayUI::OnDisable() { subs_.Reset(); }

void GamePlayUI::OnDeviceType() {
  if (Desktop()) {
    SetShown(helpPanel, true);
    StartRoutine(HideKeysLater());
  } else {
    SetShown(helpPanel, false);
  }
}

Routine GamePlayUI::HideKeysLater() {
  // After the wait only the key hints disappear; the rest of the help panel stays as it is.
  co_await Seconds(15);
  SetShown(wasd, false);
}

void GamePlayUI::HideGamePlayUI(bool hide) {
  const bool shown = !hide;
  SetShown(oxygen, shown);
  SetShown(btnGetUp, shown);
  SetShown(btnGetDown, shown);
  // The touch areas have nothing to do under a mouse: on the desktop they only ever hide.
  if (!shown || !Desktop()) {
    SetShown(btnLook, shown);
    SetShown(btnMove, shown);
  }
  // Until that time has passed the banner is left alone, both when the controls are shown and when
  // they are hidden.
  if (Screens::InAppsShown() && Time::time() > kOfferBannerAfter) SetShown(offerBanner, shown);
}

void GamePlayUI::ShowInAppShopBtn(bool show) { SetShown(btnInAppShop, show); }

void GamePlayUI::ShowLeftMenu() {
  RectTransform* menu = rectTransform.get();
  if (!menu) return;
  menu->gameObject()->SetActive(true);
  // Starts from the shifted place every time, so the slide plays in full even if the menu was
  // already at rest.
  menu->SetAnchoredPosition(Vector2(startPos - initPos, menu->anchoredPosition().y));
  Tweens::AnchorPosX(menu, startPos, fadeTime).SetEase(Ease::Linear);
}

void GamePlayUI::onExit() { Application::Quit(); }

void GamePlayUI::OnHunting(bool) { GetFishCount(); }

// Adds up single fish, not kinds: three of one kind and two of another in the current lake give 5.
// The sum is also kept in fishCount, and is 0 without a profile.
int GamePlayUI::GetFishCount() {
  PlayerInfo* profile = Screens::Profile();
  int count = 0;
  if (profile) {
    const auto& killed = profile->FishesKilledType();
    for (const PassportPtr& fish : allFishes) {
      // A record without a lake id reads as -1 and so matches no lake numbered from 0 up.
      if (!fish || fish->GetParamOr(EquipmentParams::locationId, -1) != static_cast<float>(profile->Lake())) continue;
      if (const int* n = killed.Find(fish->equipmentType)) count += *n;
    }
  }
  fishCount = count;
  return count;
}

// The fish the gun is following comes first as long as it is alive; otherwise the nearest living
// fish to the diver is chosen. Null means there is nothing to point at, and the arrow hides.
Transform* GamePlayUI::GetH7Target() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return nullptr;
  if (Shooting* gun = gm->Shooting.get()) {
    if (IFishTarget* fish = gun->fishFollowTarget.get()) {
      PassportPtr record = fish->FishPassport();
      if (record && !record->eqSer.isDead) return fish->FishTransform();
    }
  }
  Transform* diver = Diver(gm);
  if (!diver) return nullptr;
  std::vector<PassportPtr> fishes;
  // When this function is set, it replaces the lookup in the scene's container.
  if (spawnedFishes) {
    fishes = spawnedFishes();
  } else if (EquipmentSystem* es = EquipmentSystem::Instance(); es && es->equipmentControllerExt && es->scene) {
    fishes = es->equipmentControllerExt->GetEquipmentsFromContainer(es->scene);
  }
  const Vector3 me = diver->position();
  Transform* best = nullptr;
  float bestD = std::numeric_limits<float>::infinity();
  for (const PassportPtr& f : fishes) {
    // Dead fish, records without an object in the scene and anything that is not a fish are passed
    // over.
    if (!f || f->eqSer.isDead || !f->gO || f->equipmentCategory != EquipmentCategory::Fishes) continue;
    const Vector3 d = f->gO->transform()->position() - me;
    // Squared distances order the same way as real ones, so no root is needed. Offsets of (3, 0,
    // 4) and (0, 6, 0) give 25 and 36, and the first wins. On a tie the earlier fish is kept.
    const float d2 = d.x * d.x + d.y * d.y + d.z * d.z;
    if (d2 < bestD) {
      bestD = d2;
      best = f->gO->transform();
    }
  }
  return best;
}

void GamePlayUI::Update() {
  // The arrow is not ticked while the content is hidden, so no target searches run then.
  if (content && content->activeSelf() && fishTargetArrowUI) fishTargetArrowUI->Tick();
}

void GamePlayUI::ShowUiView(EquipViewTypes type) {
  GameManager* gm = GameManager::Instance();
  if (gm && gm->UiView) gm->UiView->ShowView(type);
}

void GamePlayUI::ShowTournament() {
  // The lobby is the door to a contest: opening it alone would list rivals for a contest that
  // never runs.
  GameManager* gm = GameManager::Instance();
  if (gm && gm->tournament)
    gm->tournament->StartTournament();
  else
    ShowUiView(EquipViewTypes::Lobby);
}

void GamePlayUI::ShowResults() {
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->UiView) return;
  // The menu is closed before the results open, and only if it is open at that moment.
  if (gm->UiView->IsOpen(EquipViewTypes::Menu)) gm->UiView->HideView(EquipViewTypes::Menu);
  gm->UiView->ShowView(EquipViewTypes::Results);
}

// Leads to the choice of lakes and does not begin a dive itself; the flag is not read.
void GamePlayUI::StartGame(bool) {
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->UiView) return;
  if (gm->UiView->IsOpen(EquipViewTypes::Menu)) gm->UiView->HideView(EquipViewTypes::Menu);
  gm->UiView->ShowView(EquipViewTypes::Lakes);
}
