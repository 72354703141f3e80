/*
 * Exercises the popup queue with fake views, so that only the manager's ordering is under test.
 * Fake views and the PopupOpen subscription write into one journal, and the tests compare it whole
 * to pin the order of openings and reports. Views are children of the manager and are picked up by
 * onStart, which each test calls by hand after adding any views of its own. A view's closed report
 * frees the queue and opens the next request within the same call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"
#include "game/shell/popups/PopupManager.h"

namespace {

using Journal = std::vector<std::string>;

/// A popup view that writes what it shows. A tip-like one reports closed as soon as it opens and
/// does not report when closed by type, as the tip view does.
class FakePopup : public PopUpBase {
 public:
  PopupType type = PopupType::Simple;
  bool reportsWhenOpening = false;
  Journal* journal = nullptr;
  int starts = 0;

  PopupType GetPopupType() const override { return type; }
  void onStart() override { ++starts; }
  void Open(const PopUpInfo& info) override {
    journal->push_back("open " + info.Title());
    // The report arrives while the manager is still inside its call to Open, so the manager must
    // already be listening and must cope with being re-entered.
    if (reportsWhenOpening) OnPopupClosed.Invoke(this);
  }
  void Close() override {
    journal->push_back(std::string("close ") + std::string(PopupTypeName(type)));
    if (!reportsWhenOpening) OnPopupClosed.Invoke(this);
  }
  /// The view finishing on its own (a timer, a button).
  void Finish() { OnPopupClosed.Invoke(this); }
  bool wantsFrameCalls() const override { return false; }
};

// The journal is declared first and so destroyed last: the views hold a pointer to it and the
// subscription writes into it.
class PopupQueue : public ::testing::Test {
 protected:
  void SetUp() override {
    sub_ = PopupManager::PopupOpen.Subscribe(
        [this](bool open) { journal_.push_back(open ? "PopupOpen" : "PopupClosed"); });
    manager_ = GameObject::Create("Popups")->AddComponent<PopupManager>();
    simple_ = AddView(PopupType::Simple);
    congrat_ = AddView(PopupType::Congratulation);
    loading_ = AddView(PopupType::LoadingPopup);
    tip_ = AddView(PopupType::MiddleTip);
    tip_->reportsWhenOpening = true;
  }
  // Hangs a fake view under the manager, where onStart looks for it. The order of calls matters,
  // since the first active view of a type wins.
  FakePopup* AddView(PopupType type, bool active = true) {
    GameObject* child = GameObject::Create(std::string(PopupTypeName(type)), manager_->transform());
    auto* v = child->AddComponent<FakePopup>();
    v->type = type;
    v->journal = &journal_;
    child->SetActive(active);
    return v;
  }
  void Add(PopupType type, const std::string& title) { manager_->Add(PopupManager::Build(type).AddTitle(title)); }

  Journal journal_;
  TestEngine te_;
  Subscription sub_;
  PopupManager* manager_ = nullptr;
  FakePopup *simple_ = nullptr, *congrat_ = nullptr, *loading_ = nullptr, *tip_ = nullptr;
};

TEST_F(PopupQueue, RequestsOpenOneAtATimeInArrivalOrder) {
  manager_->onStart();
  Add(PopupType::Simple, "a");
  Add(PopupType::Congratulation, "b");
  Add(PopupType::Simple, "c");
  // Only "a" is on screen; "b" and "c" wait, which gives the queue size of 2 below.
  EXPECT_EQ(journal_, (Journal{"open a", "PopupOpen"}));
  EXPECT_EQ(manager_->_popUpQueue.size(), 2u);

  simple_->Finish();
  congrat_->Finish();
  simple_->Finish();
  // A congratulation opens without the event but its close still reports.
  EXPECT_EQ(journal_, (Journal{"open a", "PopupOpen", "PopupClosed", "open b", "PopupClosed", "open c", "PopupOpen",
                               "PopupClosed"}));
  EXPECT_FALSE(manager_->_isWaiting);
  EXPECT_TRUE(manager_->openedPopups.empty());
}

TEST_F(PopupQueue, TipsNeverHoldUpTheQueueButWaitBehindAShowingPopup) {
  manager_->onStart();
  Add(PopupType::MiddleTip, "tip1");
  EXPECT_FALSE(manager_->_isWaiting);
  Add(PopupType::Simple, "s");
  Add(PopupType::MiddleTip, "tip2");
  // Like a congratulation, a tip opens without the PopupOpen event but still reports its close.
  // "tip2" is missing here because "s" holds the queue.
  EXPECT_EQ(journal_, (Journal{"open tip1", "PopupClosed", "open s", "PopupOpen"}));

  journal_.clear();
  // This one report frees the queue, opens "tip2" and receives the tip's own report, all before
  // Finish returns.
  simple_->Finish();
  EXPECT_EQ(journal_, (Journal{"PopupClosed", "open tip2", "PopupClosed"}));
  // The tip stays listed after it freed the queue, until it is closed by type.
  ASSERT_EQ(manager_->openedPopups.size(), 1u);
  manager_->Close(PopupType::MiddleTip);
  // The second close finds the tip no longer listed, so the journal gains a single "close
  // MiddleTip".
  manager_->Close(PopupType::MiddleTip);
  EXPECT_EQ(journal_, (Journal{"PopupClosed", "open tip2", "PopupClosed", "close MiddleTip"}));
  EXPECT_TRUE(manager_->openedPopups.empty());
}

TEST_F(PopupQueue, ClosingByTypeOpensTheNextAndTheNextCanBeClosedInTurn) {
  manager_->onStart();
  manager_->Close(PopupType::LoadingPopup);  // not open: nothing
  manager_->Close(PopupType::RateGame);      // no view: nothing
  Add(PopupType::LoadingPopup, "load1");
  Add(PopupType::LoadingPopup, "load2");
  // Closing the first request opens "load2" in the same view before this returns, so the next
  // identical call closes the second one.
  manager_->Close(PopupType::LoadingPopup);
  manager_->Close(PopupType::LoadingPopup);
  EXPECT_EQ(journal_, (Journal{"open load1", "PopupOpen", "close LoadingPopup", "PopupClosed", "open load2",
                               "PopupOpen", "close LoadingPopup", "PopupClosed"}));
  EXPECT_FALSE(manager_->_isWaiting);
}

TEST_F(PopupQueue, ClearQueueDropsTheWaitingAndFreesTheQueueAtOnce) {
  manager_->onStart();
  Add(PopupType::Simple, "shown");
  Add(PopupType::Simple, "dropped");
  // Drops "dropped" and clears the waiting flag, but sends no close to the view on screen, so the
  // journal gets no entry here.
  manager_->ClearQueue();
  EXPECT_TRUE(manager_->_popUpQueue.empty());
  EXPECT_FALSE(manager_->_isWaiting);

  // The popup on screen stays; a new request opens at once beside it.
  Add(PopupType::Congratulation, "next");
  EXPECT_EQ(journal_, (Journal{"open shown", "PopupOpen", "open next"}));
  simple_->Finish();
  congrat_->Finish();
  EXPECT_EQ(journal_.back(), "PopupClosed");
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "open dropped"), 0);
}

TEST_F(PopupQueue, ARequestWithoutAViewIsDroppedAndTheQueueGoesOn) {
  FakePopup* inactiveTeasing = AddView(PopupType::TeasingPopup, false);
  manager_->onStart();
  Add(PopupType::Simple, "first");
  Add(PopupType::RateGame, "no view");
  Add(PopupType::TeasingPopup, "inactive view");
  Add(PopupType::Simple, "last");
  // One report has to step over both requests that cannot be shown and reach "last"; stopping at
  // the first of them would leave the queue stuck.
  simple_->Finish();
  EXPECT_EQ(journal_, (Journal{"open first", "PopupOpen", "PopupClosed", "open last", "PopupOpen"}));
  EXPECT_TRUE(te_.log().Contains("No popup view for RateGame: the request is dropped"));
  EXPECT_TRUE(te_.log().Contains("No popup view for TeasingPopup: the request is dropped"));
  EXPECT_EQ(inactiveTeasing->starts, 0);
}

TEST_F(PopupQueue, TheFirstActiveViewOfATypeIsRegisteredAndSetUpOnce) {
  FakePopup* secondSimple = AddView(PopupType::Simple);
  GameObject::Create("no view", manager_->transform());
  manager_->onStart();
  EXPECT_EQ(manager_->GetPopup(PopupType::Simple), simple_);
  EXPECT_EQ(simple_->starts, 1);
  EXPECT_EQ(secondSimple->starts, 0);
  // Simple, Congratulation, LoadingPopup and MiddleTip make 4. The second Simple view and the
  // child without a view are not counted.
  EXPECT_EQ(manager_->popUps.size(), 4u);
}

TEST_F(PopupQueue, AViewReopenedWhileStillListenedToReportsOnce) {
  manager_->onStart();
  Add(PopupType::Simple, "a");
  // Frees the queue while the view is still open and listened to, so "b" opens into the same view.
  // Listening a second time there would make one Finish count twice and take both "c" and "d" from
  // the queue.
  manager_->ClearQueue();
  Add(PopupType::Simple, "b");
  Add(PopupType::Simple, "c");
  Add(PopupType::Simple, "d");
  simple_->Finish();
  // One report opens one waiting request, not two into the same view.
  EXPECT_EQ(journal_, (Journal{"open a", "PopupOpen", "open b", "PopupOpen", "PopupClosed", "open c", "PopupOpen"}));
}

}  // namespace
