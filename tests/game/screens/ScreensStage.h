#pragma once
// The screens on their own: the shell's managers with a fresh profile, the shipped catalogue and
// the diver's parameters, the view registry with every screen of the play loop built by the
// game's own layouts, and a popup view that keeps what it was asked to show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/catalogue/PlayerParams.h"
#include "game/catalogue/scene/CatalogueScene.h"
#include "game/diver/DiverWorld.h"
#include "game/screens/common/Screens.h"
#include "game/screens/effects/CoinsMagnet.h"
#include "game/screens/scene/ScreensScene.h"
#include "game/screens/shop/FishingPondUI.h"
#include "game/screens/shop/ShopUI.h"
#include "game/screens/shop/UpgradeView.h"
#include "game/shell/ads/AdsManager.h"
#include "game/shell/ads/IAds.h"
#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/audio/SoundManager.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/popups/PopUpBase.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/shell/views/UIView.h"
#include "game/world/ShopOpenContext.h"
#include "game/world/WorldServices.h"

namespace screens_test {

/// A popup view that keeps what it was asked to show and stays until closed.
class HeldPopup : public PopUpBase {
 public:
  std::vector<PopUpInfo> opened;
  PopupType GetPopupType() const override { return PopupType::Simple; }
  void onStart() override {}
  void Open(const PopUpInfo& info) override { opened.push_back(info); }
  void Close() override { OnPopupClosed.Invoke(this); }
  bool wantsFrameCalls() const override { return false; }
};

/// An advertising service whose fill is a switch; a shown advertisement pays its reward at once
/// unless told to be closed early, and is no longer loaded. Its close is reported as the
/// mediation provider reports it, as a rewarded failure.
class FakeAds : public Component, public IAds {
 public:
  bool ready = false;
  bool rewards = true;
  int shown = 0;
  void Init() override {}
  bool isInitialized() override { return true; }
  void ShowRewarded() override {
    ++shown;
    ready = false;
    if (rewards) IAds::RewardedVideoRewarded.Invoke();
    IAds::RewardedFailed.Invoke();
  }
  bool isInterstitialReady() override { return false; }
  bool isRewardedReady() override { return ready; }
  void RequestInterstitial() override {}
  void RequestRewarded() override {}
  void ShowInterstitial() override {}
  void ShowBanner(bool) override {}
  bool wantsFrameCalls() const override { return false; }
};

class ScreensStage : public ::testing::Test {
 protected:
  void SetUp() override {
    WorldServices::Reset();
    ShopOpenContext::Clear();
    Screens::platformOverride.reset();
    {
      BuildScope scope;
      GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
      GameObject::Create("PlatformSDKs")->AddComponent<PlatformSDKs>();
      analytics_ = GameObject::Create("Analytics")->AddComponent<FAnalytics>();
      GameObject::Create("SoundManager")->AddComponent<SoundManager>();
      GameObject* adsObject = GameObject::Create("AdsManager");
      ads_ = adsObject->AddComponent<AdsManager>();
      fakeAds_ = adsObject->AddComponent<FakeAds>();
      gm_ = GameObject::Create("GameManager")->AddComponent<GameManager>();
      GameObject* canvas = GameObject::Create("Canvas");
      views_ = GameObject::Create("Views", canvas->transform())->AddComponent<UIView>();
      gm_->UiView = views_;
      GameObject* popups = GameObject::Create("Popups", canvas->transform());
      gm_->popupManager = popups->AddComponent<PopupManager>();
      popup_ = GameObject::Create("Simple", popups->transform())->AddComponent<HeldPopup>();
      catalogue_ = InstallCatalogue(nullptr, gm_);
      screens_ = ScreensScene::Build(gm_);
    }
    te_.Step(1);
    PlatformSDKs::Instance()->OnPlayersDataRecieved("");
    catalogue_.equipmentSystem->onInit();
    catalogue_.equipmentSystem->StartRoutine(catalogue_.equipmentSystem->LoadLevel());
    te_.Step(2);
    catalogue_.playerParams->OnInit();
    paramsSub_ = DiverWorldEvents::ReloadParams.Subscribe([p = Ref<PlayerParams>(catalogue_.playerParams)] {
      if (p) p->ReloadParams();
    });
    views_->onStart();
    gm_->popupManager->onStart();
    ads_->provider = fakeAds_;
  }

  void TearDown() override {
    WorldServices::Reset();
    ShopOpenContext::Clear();
    Screens::platformOverride.reset();
  }

  PlayerInfo& profile() { return *PlatformSDKs::Instance()->playerInfo(); }
  EquipmentControllerExtensions& ops() { return *catalogue_.equipmentSystem->equipmentControllerExt; }
  PassportPtr record(EquipmentType t) { return ops().GetEquipmentByType(t); }
  /// One more item of a type in the player's pocket.
  PassportPtr Give(EquipmentType t) { return ops().CraftOrCreateEquipment(*record(t)); }
  std::vector<PassportPtr> Items() { return ops().GetAllPlayerEquipments(); }
  int Count(EquipmentType t) {
    int n = 0;
    for (const PassportPtr& p : Items()) n += p && p->equipmentType == t ? 1 : 0;
    return n;
  }
  void SetMoney(int gold, int gems = 0, int pearls = 0) {
    profile().SetGold(gold);
    profile().SetGems(gems);
    profile().SetPearls(pearls);
  }
  /// The events reported so far, by name.
  int Reported(std::string_view name) const {
    int n = 0;
    for (const auto& e : analytics_->events_stack) n += e.name == name ? 1 : 0;
    return n;
  }
  /// The text of a reported event's parameter, or "".
  std::string ReportedText(std::string_view name, std::string_view param) const {
    for (const auto& e : analytics_->events_stack)
      if (e.name == name && e.paramName == param)
        if (const auto* s = std::get_if<std::string>(&e.value)) return *s;
    return {};
  }
  static std::string TextOf(const Ref<Text>& t) { return t ? t->text() : "<none>"; }
  static void Click(Button* b) {
    ASSERT_NE(b, nullptr);
    b->onClick.Invoke();
  }
  bool Open(EquipViewTypes t) const { return views_->IsOpen(t); }

  /// Gives the view system its coin and spark effects, seen through a camera of their own, and
  /// lets the views that use them take them again.
  CoinsMagnet* InstallCoins() {
    Resources::RegisterPrefab("Test/Burst", [](GameObject& root) {
      auto* ps = root.AddComponent<ParticleSystem>();
      ps->main().loop = false;
      ps->main().playOnAwake = false;
      ps->main().duration = 0.6f;
      ps->main().startLifetime = 1.2f;
      ps->emission().rateOverTime = 40;
    });
    BuildScope scope;
    GameObject* holder = GameObject::Create("CoinsMagnet");
    auto* coins = holder->AddComponent<CoinsMagnet>();
    coins->coinsTemplate = coins->sparksTemplate = Resources::LoadPrefab("Test/Burst");
    coins->coinsParticles = Instantiate(coins->coinsTemplate, holder->transform())->GetComponent<ParticleSystem>();
    coins->upgradeFX = Instantiate(coins->sparksTemplate, holder->transform())->GetComponent<ParticleSystem>();
    coins->forceField = GameObject::Create("CoinsPull", holder->transform())->transform();
    coins->m_Camera = GameObject::Create("EffectsCamera")->AddComponent<Camera>();
    views_->_coinsMagnet = coins;
    for (iSimpleView* v : {static_cast<iSimpleView*>(screens_.fishingPond), static_cast<iSimpleView*>(screens_.upgrade),
                           static_cast<iSimpleView*>(screens_.shop)})
      v->Init(views_);
    return coins;
  }

  TestEngine te_;
  GameManager* gm_ = nullptr;
  FAnalytics* analytics_ = nullptr;
  UIView* views_ = nullptr;
  HeldPopup* popup_ = nullptr;
  CatalogueSceneObjects catalogue_;
  ScreensSceneObjects screens_;
  Subscription paramsSub_;
  AdsManager* ads_ = nullptr;
  FakeAds* fakeAds_ = nullptr;
};

}  // namespace screens_test
