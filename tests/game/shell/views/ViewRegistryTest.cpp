/*
 * Checks how the view registry opens, closes and orders full-screen views, and what that does to
 * the pause, the events, the analytics, the sounds and the popup queue. Fake views write their
 * Init, Show and Hide calls into a journal, while subscriptions made in the fixture collect pause
 * and open or close events. A test adds its views, starts the registry so that it registers and
 * initialises them, and then shows or hides them by type. The records are compared in order, so a
 * changed call sequence fails as well as a missing call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"
#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/audio/SoundManager.h"
#include "game/shell/views/UIView.h"

namespace {

using Journal = std::vector<std::string>;

/// A full-screen view that writes what the registry asks of it.
class FakeView : public Component, public iSimpleView {
 public:
  EquipViewTypes type = EquipViewTypes::None;
  std::string label;
  Journal* journal = nullptr;
  // Runs inside Show, after the journal entry, so a test can make a view act while the registry is
  // still in the middle of ShowView.
  std::function<void()> onShow;
  UIView* initWith = nullptr;
  int inits = 0;

  void Init(UIView* uiView) override {
    initWith = uiView;
    ++inits;
    if (journal) journal->push_back("Init " + label);
  }
  void Show() override {
    if (journal) journal->push_back("Show " + label);
    if (onShow) onShow();
  }
  void Hide() override {
    if (journal) journal->push_back("Hide " + label);
  }
  EquipViewTypes GetType() const override { return type; }
  GameObject* GetViewObject() const override { return gameObject(); }
  bool wantsFrameCalls() const override { return false; }
};

// Answers true to the splash question, which lets it take a type from an ordinary view registered
// earlier and keep it when an ordinary view of that type follows.
class FakeSplash : public FakeView {
 public:
  bool isSplashDeathView() const override { return true; }
};

/// A popup view that stays until told to report closed.
class HeldPopup : public PopUpBase {
 public:
  PopupType type = PopupType::Simple;
  // Titles in the order they were opened. A request dropped from the queue is recognised by its
  // title being absent here.
  std::vector<std::string> opened;
  PopupType GetPopupType() const override { return type; }
  void onStart() override {}
  void Open(const PopUpInfo& info) override { opened.push_back(info.Title()); }
  void Close() override { OnPopupClosed.Invoke(this); }
  bool wantsFrameCalls() const override { return false; }
};

// Builds a game manager, analytics, sound, a view registry and a popup manager with one held
// popup, all wired together. The popup manager is started in SetUp, but the registry is not: each
// test calls its onStart after adding views, because that is when views are registered.
class ViewRegistry : public ::testing::Test {
 protected:
  void SetUp() override {
    gm_ = GameObject::Create("GameManager")->AddComponent<GameManager>();
    // With no provider ready, the hub keeps every event it is given.
    analytics_ = GameObject::Create("Analytics")->AddComponent<FAnalytics>();
    sound_ = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    pauseSub_ = GameManager::onPause.Subscribe([this](bool p) { pauses_.push_back(p); });
    openedSub_ = UIView::onSimpleViewOpenedType.Subscribe([this](EquipViewTypes t, bool open) {
      events_.push_back(std::string(open ? "open " : "close ") + std::string(EquipViewTypesName(t)));
    });
    GameObject* canvas = GameObject::Create("Canvas");
    registry_ = GameObject::Create("Views", canvas->transform())->AddComponent<UIView>();
    GameObject* popupsObj = GameObject::Create("Popups", canvas->transform());
    popups_ = popupsObj->AddComponent<PopupManager>();
    popup_ = GameObject::Create("Simple", popupsObj->transform())->AddComponent<HeldPopup>();
    gm_->popupManager = popups_;
    gm_->UiView = registry_;
    popups_->onStart();
  }

  Journal Reported() const {
    Journal names;
    for (const auto& e : analytics_->events_stack) {
      // get_if gives null when the value holds another type, so the pointer is tested before it is
      // read. An empty name with integer 0 counts as no parameter; anything else marks the entry
      // and makes the name comparison fail.
      const auto* value = std::get_if<std::int32_t>(&e.value);
      names.push_back(e.name + (e.paramName.empty() && value && *value == 0 ? "" : " (with a parameter)"));
    }
    return names;
  }

  /// The sounds asked for so far, by clip name.
  Journal Played() const {
    Journal names;
    for (const auto& s : sound_->sounds()) names.push_back(s->Name);
    return names;
  }

  // Without a host object the view gets its own child directly under the registry. Passing one
  // lets several views share an object or sit deeper in the hierarchy.
  template <class T = FakeView>
  T* AddView(EquipViewTypes type, std::string label, GameObject* on = nullptr) {
    if (!on) on = GameObject::Create(label, registry_->transform());
    T* v = on->AddComponent<T>();
    v->type = type;
    v->label = std::move(label);
    v->journal = &journal_;
    return v;
  }

  // Members are destroyed in reverse order, so the subscriptions go first, then the engine, and
  // the records that the views and handlers write to outlive both.
  Journal journal_;
  std::vector<bool> pauses_;
  Journal events_;
  TestEngine te_;
  Subscription pauseSub_, openedSub_;
  GameManager* gm_ = nullptr;
  FAnalytics* analytics_ = nullptr;
  SoundManager* sound_ = nullptr;
  UIView* registry_ = nullptr;
  PopupManager* popups_ = nullptr;
  HeldPopup* popup_ = nullptr;
};

TEST_F(ViewRegistry, ShowAndHideFollowTheOpenListForThePause) {
  AddView(EquipViewTypes::Shop, "shop");
  AddView(EquipViewTypes::Menu, "menu");
  registry_->onStart();
  // Writes into the same list as the fixture's type handler, which makes the order of the two
  // events visible.
  Subscription flagSub =
      UIView::onSimpleViewOpened.Subscribe([this](bool open) { events_.push_back(open ? "opened" : "closed"); });

  registry_->ShowView(EquipViewTypes::Shop);
  EXPECT_EQ(Played(), Journal{SoundList::SoundTitles().at(SoundsTitles::putOnClothes)});
  registry_->ShowView(EquipViewTypes::Menu);
  // Menu is still in the open list, so this hide must neither resume the game nor raise a pause
  // event.
  registry_->HideView(EquipViewTypes::Shop);
  EXPECT_TRUE(gm_->isPaused);
  EXPECT_EQ(registry_->activeView, std::vector{EquipViewTypes::Menu});
  // The flag goes first, then the type with the same flag.
  EXPECT_EQ(events_, (Journal{"opened", "open Shop", "opened", "open Menu", "closed", "close Shop"}));

  registry_->HideView(EquipViewTypes::Menu);
  EXPECT_FALSE(gm_->isPaused);
  // Four calls give three pause events: each show raises true, even when already paused, and only
  // the hide that empties the list raises false.
  EXPECT_EQ(pauses_, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(journal_, (Journal{"Init shop", "Init menu", "Show shop", "Show menu", "Hide shop", "Hide menu"}));
  EXPECT_EQ(Reported(), (Journal{"SHOW_VIEW_Shop", "SHOW_VIEW_Menu", "HIDE_VIEW_Shop", "HIDE_VIEW_Menu"}));
}

TEST_F(ViewRegistry, ShowingTheSameViewTwiceListsItOnceAndOneHideResumes) {
  FakeView* shop = AddView(EquipViewTypes::Shop, "shop");
  FakeView* menu = AddView(EquipViewTypes::Menu, "menu");
  registry_->onStart();

  registry_->ShowView(EquipViewTypes::Shop);
  registry_->ShowView(EquipViewTypes::Menu);
  EXPECT_EQ(shop->transform()->GetSiblingIndex(), 0);
  // The repeated show moves the view to the last sibling, from index 0 to 1, and raises its open
  // event again, but its place in activeView stays first.
  registry_->ShowView(EquipViewTypes::Shop);
  EXPECT_EQ(shop->transform()->GetSiblingIndex(), 1);
  EXPECT_EQ(menu->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(registry_->activeView, (std::vector{EquipViewTypes::Shop, EquipViewTypes::Menu}));

  registry_->HideView(EquipViewTypes::Menu);
  // Shop was shown twice, yet this single hide empties the list and resumes. A second entry for it
  // would leave the game paused.
  registry_->HideView(EquipViewTypes::Shop);
  EXPECT_FALSE(gm_->isPaused);
  EXPECT_TRUE(registry_->activeView.empty());
  EXPECT_EQ(events_, (Journal{"open Shop", "open Menu", "open Shop", "close Menu", "close Shop"}));
}

TEST_F(ViewRegistry, HideAllClosesOldestFirstAndDoesNothingWhenNoneIsOpen) {
  AddView(EquipViewTypes::Shop, "shop");
  AddView(EquipViewTypes::Lakes, "lakes");
  registry_->onStart();

  registry_->HideAllView();
  EXPECT_TRUE(events_.empty());
  EXPECT_TRUE(pauses_.empty());
  EXPECT_TRUE(Reported().empty());

  // Lakes is opened first although Shop was added first, so the closing order below can only come
  // from the open list and not from registration.
  registry_->ShowView(EquipViewTypes::Lakes);
  registry_->ShowView(EquipViewTypes::Shop);
  registry_->HideAllView();
  EXPECT_EQ(events_, (Journal{"open Lakes", "open Shop", "close Lakes", "close Shop"}));
  EXPECT_EQ(pauses_, (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(gm_->isPaused);
}

TEST_F(ViewRegistry, AnUnregisteredTypeIsIgnored) {
  AddView(EquipViewTypes::Menu, "menu");
  registry_->onStart();
  popups_->Add(PopupManager::Build(PopupType::Simple).AddTitle("first"));
  popups_->Add(PopupManager::Build(PopupType::Simple).AddTitle("second"));

  registry_->ShowView(EquipViewTypes::Shop);
  registry_->HideView(EquipViewTypes::Shop);
  EXPECT_TRUE(events_.empty());
  EXPECT_TRUE(pauses_.empty());
  EXPECT_TRUE(registry_->activeView.empty());
  EXPECT_TRUE(Reported().empty());
  EXPECT_TRUE(Played().empty());
  // The first popup was opened at once and left the queue, so one waits. It is still there because
  // a show of an unknown type stops before it clears the popups.
  EXPECT_EQ(popups_->_popUpQueue.size(), 1u);
}

TEST_F(ViewRegistry, RegistrationKeepsTheFirstViewOfATypeButTheSplashOwnsItsTypes) {
  // Several components on one child register in their order on it; inactive children count.
  GameObject* shared = GameObject::Create("shared", registry_->transform());
  FakeView* firstShop = AddView(EquipViewTypes::Shop, "shop1", shared);
  FakeView* secondShop = AddView(EquipViewTypes::Shop, "shop2", shared);
  FakeView* preloader = AddView(EquipViewTypes::SplashOxygenRanOut, "preloader");
  // Comes after the preloader of the same type and still replaces it, while the killed splash
  // below comes first and holds its type against a later ordinary view.
  FakeSplash* splash = AddView<FakeSplash>(EquipViewTypes::SplashOxygenRanOut, "splash");
  FakeSplash* killedSplash = AddView<FakeSplash>(EquipViewTypes::SplashYouWereKilled, "killed");
  FakeView* killedOther = AddView(EquipViewTypes::SplashYouWereKilled, "killedOther");
  FakeView* hidden = AddView(EquipViewTypes::Menu, "hidden");
  hidden->gameObject()->SetActive(false);
  GameObject* grandchildHost = GameObject::Create("deep", registry_->transform());
  // Sits two levels below the registry. Only components on direct children are registered, so
  // looking up Lakes gives null.
  AddView(EquipViewTypes::Lakes, "deep", GameObject::Create("inner", grandchildHost->transform()));
  registry_->onStart();

  EXPECT_EQ(registry_->GetView(EquipViewTypes::Shop), firstShop);
  EXPECT_EQ(registry_->GetView(EquipViewTypes::SplashOxygenRanOut), splash);
  EXPECT_EQ(registry_->GetView(EquipViewTypes::SplashYouWereKilled), killedSplash);
  EXPECT_EQ(registry_->GetView(EquipViewTypes::Menu), hidden);
  EXPECT_EQ(registry_->GetView(EquipViewTypes::Lakes), nullptr);
  // The counts cannot be negative, so a sum of 0 proves that none of the three rejected views was
  // initialised.
  EXPECT_EQ(secondShop->inits + preloader->inits + killedOther->inits, 0);
  EXPECT_EQ(splash->initWith, registry_);
  // Init runs once per registered view, in the order the types were first met.
  EXPECT_EQ(journal_, (Journal{"Init shop1", "Init splash", "Init killed", "Init hidden"}));
}

TEST_F(ViewRegistry, ShowingAViewDropsWaitingPopupsButKeepsOneItAsksFor) {
  FakeView* shop = AddView(EquipViewTypes::Shop, "shop");
  registry_->onStart();
  popups_->Add(PopupManager::Build(PopupType::Simple).AddTitle("showing"));
  popups_->Add(PopupManager::Build(PopupType::Simple).AddTitle("waiting"));
  // The request is made from inside Show. Waiting popups must therefore be dropped before the view
  // is shown, or this one would be lost with them.
  shop->onShow = [this] { popups_->Add(PopupManager::Build(PopupType::Simple).AddTitle("from the shop")); };

  registry_->ShowView(EquipViewTypes::Shop);
  // The queue was idle again when the shop asked, so its request opened at once.
  EXPECT_EQ(popup_->opened, (std::vector<std::string>{"showing", "from the shop"}));
  // Closing would bring up the next queued popup. The count stays at 2, which shows that the
  // waiting one was discarded and not merely delayed.
  popup_->Close();
  EXPECT_EQ(popup_->opened.size(), 2u);
  EXPECT_TRUE(popups_->_popUpQueue.empty());
}

}  // namespace
