#pragma once
// The menus as the game builds them, on the shell's managers and the shipped catalogue, with a
// popup that keeps what it was asked to show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/services/AdMediation.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/catalogue/scene/CatalogueScene.h"
#include "game/screens/map/LakesUI.h"
#include "game/screens/menu/MenuUI.h"
#include "game/screens/menu/ScreenAccess.h"
#include "game/screens/scene/MenusScene.h"
#include "game/shell/ads/AdsManager.h"
#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/audio/SoundManager.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/popups/PopUpBase.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/views/UIView.h"
#include "game/world/WorldServices.h"

namespace menus_test {

/// A popup view that keeps every request it opens and stays until closed.
class HeldPopup : public PopUpBase {
 public:
  PopupType type = PopupType::Simple;
  std::vector<PopUpInfo> opened;
  PopupType GetPopupType() const override { return type; }
  void onStart() override {}
  void Open(const PopUpInfo& info) override { opened.push_back(info); }
  void Close() override { OnPopupClosed.Invoke(this); }
  bool wantsFrameCalls() const override { return false; }
};

class MenusStage : public ::testing::Test {
 protected:
  void SetUp() override {
    WorldServices::Reset();
    {
      BuildScope scope;
      GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
      sdk_ = GameObject::Create("PlatformSDKs")->AddComponent<PlatformSDKs>();
      GameObject::Create("SoundManager")->AddComponent<SoundManager>();
      analytics_ = GameObject::Create("FAnalytics")->AddComponent<FAnalytics>();
      ads_ = GameObject::Create("Ads")->AddComponent<AdsManager>();
      gm_ = GameObject::Create("GameManager")->AddComponent<GameManager>();
      UiNode canvas = UiBuilder::Canvas("UICanvas", 0, 0.5f);
      views_ = GameObject::Create("Views", canvas.gameObject()->transform())->AddComponent<UIView>();
      gm_->UiView = views_;
      GameObject* popups = GameObject::Create("Popups", canvas.gameObject()->transform());
      gm_->popupManager = popups->AddComponent<PopupManager>();
      popup_ = GameObject::Create("Simple", popups->transform())->AddComponent<HeldPopup>();
      InstallCatalogue(nullptr, gm_);
      menus_ = MenusScene::Build(gm_);
    }
    sdk_->Init();
    // Start-up of the catalogue and the views, as the game manager's routine does it.
    EquipmentSystem::Instance()->onInit();
    views_->onStart();
    gm_->popupManager->onStart();
    te_.Step(1);
  }
  void TearDown() override { WorldServices::Reset(); }

  PlayerInfo& profile() { return *sdk_->playerInfo(); }

  /// The titles of the popups opened so far, in order; closing each lets the next one open.
  std::vector<std::string> PopupTitles() {
    std::vector<std::string> out;
    for (const PopUpInfo& i : popup_->opened) out.push_back(i.Title());
    return out;
  }
  /// Presses a button of the open popup by its caption and closes the popup.
  void PressPopupButton(const std::string& caption) {
    ASSERT_FALSE(popup_->opened.empty());
    const PopUpInfo info = popup_->opened.back();
    for (const ButtonAction& b : info.ButtonsActions())
      if (b.Name() == caption) {
        popup_->Close();
        if (b.Action()) b.Action()();
        return;
      }
    FAIL() << "no button " << caption;
  }
  /// The names of the analytics events so far.
  std::vector<std::string> Events(std::string_view prefix = "") const {
    std::vector<std::string> out;
    for (const auto& e : analytics_->events_stack)
      if (e.name.starts_with(prefix)) out.push_back(e.name);
    return out;
  }
  AdMediation& Mediation() { return te_.engine().GetSystem<AdMediation>(); }
  /// Lets the local advertising service start and fill its units.
  void ReadyAds() { te_.Advance(9); }
  /// Clicks a button as the pointer would.
  static void Click(GameObject* go) {
    ASSERT_TRUE(go);
    auto* b = go->GetComponent<Button>();
    ASSERT_TRUE(b);
    b->onClick.Invoke();
  }

  TestEngine te_;
  PlatformSDKs* sdk_ = nullptr;
  FAnalytics* analytics_ = nullptr;
  AdsManager* ads_ = nullptr;
  GameManager* gm_ = nullptr;
  UIView* views_ = nullptr;
  HeldPopup* popup_ = nullptr;
  MenusSceneObjects menus_;
};

}  // namespace menus_test
