#pragma once
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"
#include "game/shell/views/iSimpleView.h"

class FishTargetArrowUI;
class RectTransform;
class Slider;
class Text;
class Transform;

/// The play screen's own layer: the oxygen bar, the surface and dive buttons, the touch areas,
/// the shoot button and crosshair, the store button and offer banner, the slide-in left menu,
/// the keyboard help on the desktop and the arrow toward the nearest fish.
class GamePlayUI : public Component, public iSimpleView {
 public:
  Ref<GameObject> content;
  /// The left menu panel.
  Ref<RectTransform> rectTransform;
  Ref<GameObject> quest;
  Ref<GameObject> topPanel1;
  Ref<GameObject> oxygen;
  Ref<GameObject> offerBanner;
  Ref<GameObject> btnGetUp;
  Ref<GameObject> btnGetDown;
  Ref<GameObject> btnInAppShop;
  Ref<GameObject> mainMenuBtnInApp;
  Ref<GameObject> crossHair;
  Ref<GameObject> helpPanel;
  Ref<GameObject> wasd;
  Ref<GameObject> btnShoot;
  Ref<GameObject> btnLook;
  Ref<GameObject> btnMove;
  Ref<Text> fishCnt;
  Ref<Slider> fishCntSlider;
  Ref<FishTargetArrowUI> fishTargetArrowUI;
  /// Every fish record of the catalogue, in catalogue order.
  std::vector<PassportPtr> allFishes;
  float startPos = 0;
  /// The left menu's hidden offset: hidden x = startPos - initPos.
  static constexpr float initPos = -550;
  static constexpr float fadeTime = 0.2f;
  /// Seconds of game time before the offer banner follows the dive controls.
  static constexpr float kOfferBannerAfter = 180;

  /// The fish the ring spawner keeps; the level's fish items when the scene sets no source.
  std::function<std::vector<PassportPtr>()> spawnedFishes;
  /// Kills of the current lake's kinds, counted after every kill.
  int fishCount = 0;

  GameObject* CrossHair() const { return crossHair.get(); }
  GameObject* _btnShoot() const { return btnShoot.get(); }

  void Init(UIView* uiView) override;
  void Show() override;
  void Hide() override;
  EquipViewTypes GetType() const override { return EquipViewTypes::GamePlay; }
  GameObject* GetViewObject() const override { return gameObject(); }

  /// Hides (true) or shows (false) the dive controls.
  void HideGamePlayUI(bool hide);
  void ShowInAppShopBtn(bool show);
  void ShowLeftMenu();
  void CloseLeftMenu() {}
  void onExit();
  void OnHunting(bool onHunting);
  int GetFishCount();
  /// What the fish arrow points at: the fish the speargun follows, else the nearest live one.
  Transform* GetH7Target();
  void OnDeviceType();

  void ShowUiView(EquipViewTypes type);
  void ShowMenu() { ShowUiView(EquipViewTypes::Menu); }
  void ShowShop() { ShowUiView(EquipViewTypes::Shop); }
  void ShowFishingPond() { ShowUiView(EquipViewTypes::FishingPond); }
  void ShowSettings() { ShowUiView(EquipViewTypes::Settings); }
  /// Starts a contest, whose lobby opens a frame later; only the lobby when there is no contest.
  void ShowTournament();
  void ShowLakes() { ShowUiView(EquipViewTypes::Lakes); }
  void ShowInAppShop() { ShowUiView(EquipViewTypes::InAppShop); }
  void ShowUpgrades() { ShowUiView(EquipViewTypes::Upgrade); }
  void ShowQuests() { ShowUiView(EquipViewTypes::Quest); }
  void ShowFishInfo() { ShowUiView(EquipViewTypes::FishInfo); }
  void ShowResults();
  void StartGame(bool isLakesPressed);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Routine HideKeysLater();
  UIView* _uiView = nullptr;
  SubscriptionSet subs_;
};
