#include "game/screens/scene/ScreensScene.h"

#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/screens/endings/SplashDeathView.h"
#include "game/screens/endings/VictoryView.h"
#include "game/screens/hud/FishInfo.h"
#include "game/screens/hud/GamePlayUI.h"
#include "game/screens/scene/ScreensLayouts.h"
#include "game/screens/shop/FishingPondUI.h"
#include "game/screens/shop/ShopUI.h"
#include "game/screens/shop/UpgradeView.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/views/UIView.h"
#include "game/world/WorldServices.h"

namespace ScreensScene {
namespace {

// Searches depth first and tests the start node itself, so the first match in child order wins
// when names repeat.
Transform* FindDeep(Transform* t, std::string_view name) {
  if (!t) return nullptr;
  if (t->gameObject()->name() == name) return t;
  for (int i = 0; i < t->childCount(); ++i)
    if (Transform* hit = FindDeep(t->GetChild(i), name)) return hit;
  return nullptr;
}

// Gives null both when DiverHud is absent and when the part is not found under it.
GameObject* DiverHudPart(std::string_view name) {
  GameObject* hud = GameObject::Find("DiverHud");
  Transform* t = hud ? FindDeep(hud->transform(), name) : nullptr;
  return t ? t->gameObject() : nullptr;
}

/// The world leaves a stand-in for every view not built yet; a built view takes its place.
void DropStandIn(UIView* views, EquipViewTypes type) {
  const std::string name = std::string(EquipViewTypesName(type)) + "Placeholder";
  // Loops over a copy, so destroying a child cannot disturb the list being walked.
  const std::vector<Transform*> children = views->transform()->children();
  for (Transform* child : children)
    if (child->gameObject()->name() == name) Destroy(child->gameObject());
}

}  // namespace

ScreensSceneObjects Build(GameManager* gm) {
  ScreensSceneObjects out;
  // Without a manager or registry the result is all null pointers and nothing is wired.
  UIView* views = gm ? gm->UiView.get() : nullptr;
  if (!views) return out;
  for (EquipViewTypes t : {EquipViewTypes::Victory, EquipViewTypes::SplashOxygenRanOut, EquipViewTypes::SplashYouWereKilled,
                           EquipViewTypes::FishingPond, EquipViewTypes::Upgrade, EquipViewTypes::Shop})
    DropStandIn(views, t);
  // Must come before the builders: BuildShop and BuildFishingPond load these templates while they
  // run.
  ScreensLayouts::RegisterTemplates();
  Transform* canvas = views->transform();
  // The display lies under every full-screen view: it is built first.
  out.hud = ScreensLayouts::BuildHud(canvas);
  out.fishInfo = ScreensLayouts::BuildFishInfo(canvas);
  out.fishingPond = ScreensLayouts::BuildFishingPond(canvas);
  out.shop = ScreensLayouts::BuildShop(canvas);
  out.upgrade = ScreensLayouts::BuildUpgrade(canvas);
  out.splashOxygen = ScreensLayouts::BuildSplash(canvas, false);
  out.splashKilled = ScreensLayouts::BuildSplash(canvas, true);
  out.victory = ScreensLayouts::BuildVictory(canvas);

  // The dive controls the diver draws on his own layer.
  GamePlayUI* hud = out.hud;
  hud->oxygen = DiverHudPart("Oxygen");
  hud->btnLook = DiverHudPart("LookPad");
  hud->btnMove = DiverHudPart("MoveStick");
  hud->btnGetUp = DiverHudPart("UpButton");
  hud->btnGetDown = DiverHudPart("DownButton");

  // The callbacks outlive this function, so they capture this Ref by value and the world's hooks
  // test it on each call.
  Ref<GamePlayUI> hudRef = hud;
  gm->systems.gamePlayViewFound = [gm, hudRef](GameObject*) { gm->GamePlayUi = hudRef; };
  WorldServices& world = WorldServices::Current();
  world.hideGamePlayUI = [hudRef](bool hide) {
    if (hudRef) hudRef->HideGamePlayUI(hide);
  };
  world.setCrossHair = [hudRef](bool on) {
    if (hudRef && hudRef->crossHair) hudRef->crossHair->SetActive(on);
  };
  world.showInAppShopBtn = [hudRef](bool show) {
    if (hudRef) hudRef->ShowInAppShopBtn(show);
  };
  return out;
}

}  // namespace ScreensScene
