/*
 * Runs the real popup views through the real manager, checking what they show, when they leave and
 * what they report. Requests are built with PopupManager::Build and queued with Add; button
 * actions and the PopupOpen event write into a shared journal. Time moves only through Seconds,
 * which turns a duration into whole frames, so timer checks bracket an expected moment between two
 * steps. The recurring rule is that a view reports closed before it has finished leaving, and the
 * next request may reuse the same view at that moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/shell/popups/Congrat.h"
#include "game/shell/popups/DialogPopup.h"
#include "game/shell/popups/LoadingPopup.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/popups/MiddleTipsPopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/popups/SimplePopup1.h"
#include "game/shell/popups/TeasingPopup.h"
#include "game/shell/popups/TopPopup.h"
#include "game/shell/scene/PopupLayouts.h"

namespace {

using Journal = std::vector<std::string>;

/// The shipped popup layer under a canvas, with the English texts loaded.
class PopupViews : public ::testing::Test {
 protected:
  // The locale is set before the popups are built, so the texts are there when views ask for them.
  // onStart is left to the tests, because some switch a view off before the manager registers its
  // views.
  void SetUp() override {
    auto* lm = GameObject::Create("Localization")->AddComponent<LocalizationManager>();
    lm->SetLocale(SystemLanguage::English);
    canvas_ = UiBuilder::Canvas("Canvas").gameObject();
    manager_ = BuildPopupManager(canvas_->transform());
    sub_ = PopupManager::PopupOpen.Subscribe([this](bool open) { journal_.push_back(open ? "open" : "closed"); });
  }
  // Some tests stop game time, and the scale is static, so it would carry over into the next test.
  void TearDown() override { Time::SetTimeScale(1); }

  // Asks a throwaway T for its popup type, then casts the view registered under it. The result is
  // null when another class serves that type: SimplePopup1 and DialogPopup both serve Simple, and
  // only one of them is registered.
  template <class T>
  T* View() const {
    return dynamic_cast<T*>(manager_->GetPopup(T().GetPopupType()));
  }
  /// Frames of 1/30 s, so real time moves even when game time stands still.
  void Seconds(double s) { te_.Step(static_cast<int>(s * 30.0 + 0.5)); }
  // Captures the text by value, since the action runs long after the caller's argument is gone.
  std::function<void()> Note(std::string what) {
    return [this, what] { journal_.push_back(what); };
  }
  static std::string Label(Button* b) { return b->GetComponentInChildren<Text>(true)->text(); }

  Journal journal_;
  TestEngine te_;
  Subscription sub_;
  GameObject* canvas_ = nullptr;
  PopupManager* manager_ = nullptr;
};

TEST_F(PopupViews, TheSimplePopupShowsTheRequestAndItsButtonsRunThenClose) {
  manager_->onStart();
  auto* simple = View<SimplePopup1>();
  ASSERT_NE(simple, nullptr);
  manager_->Add(PopupManager::Build(PopupType::Simple)
                    .AddTitle("Not enough gold")
                    .AddBody("Sell your catch first")
                    .AddCurrencyType(CurrencyType::Gold)
                    .AddButton("Sell", Note("sell"), true)
                    .AddButton("Later", Note("later"), false));
  manager_->Add(PopupManager::Build(PopupType::Simple).AddTitle("Second"));
  // Gives the opening animation time to end, so that position and opacity can be compared with
  // their resting values.
  Seconds(2);

  EXPECT_TRUE(simple->content->activeSelf());
  EXPECT_EQ(simple->title->text(), "Not enough gold");
  EXPECT_EQ(simple->message->text(), "Sell your catch first");
  EXPECT_EQ(Label(simple->buttons[0]), "Sell");
  EXPECT_EQ(Label(simple->buttons[1]), "Later");
  EXPECT_FALSE(simple->buttons[1]->interactable());
  // Gems, Rewarded, Gold, Ticket: only the gold icon shows.
  std::vector<bool> currency;
  for (GameObject* icon : simple->currencyIcons) currency.push_back(icon->activeSelf());
  EXPECT_EQ(currency, (std::vector<bool>{false, false, true, false}));
  EXPECT_FLOAT_EQ(simple->rect->anchoredPosition().y, simple->restY());
  EXPECT_FLOAT_EQ(simple->canvasGroup()->alpha(), 1);
  // Drawn over any full-screen view on the same canvas, whatever the order of the children.
  EXPECT_GT(simple->content->GetComponentInParent<Canvas>()->effectiveSortingOrder(),
            canvas_->GetComponent<Canvas>()->effectiveSortingOrder());

  // One press runs the action, closes the popup and opens the second request, in that order. The
  // action comes before the close, so "sell" precedes "closed".
  simple->buttons[0]->Press();
  EXPECT_EQ(journal_, (Journal{"open", "sell", "closed", "open"}));
  // The second request reuses the view without the first one's actions; with no buttons of its
  // own, the second button shows but does nothing, and only the close button closes it.
  EXPECT_EQ(simple->title->text(), "Second");
  EXPECT_TRUE(simple->buttons[1]->gameObject()->activeSelf());
  // Still the same view, now on a request without buttons. If the "sell" action had been left
  // behind, it would appear in the journal here.
  simple->buttons[0]->Press();
  // The first request left this button disabled, so it is enabled by hand to make sure the press
  // itself has no effect.
  simple->buttons[1]->SetInteractable(true);
  simple->buttons[1]->Press();
  EXPECT_TRUE(simple->content->activeSelf());
  simple->closeButton->Press();
  EXPECT_FALSE(simple->content->activeSelf());
  EXPECT_EQ(simple->title->text(), "");
  EXPECT_EQ(journal_, (Journal{"open", "sell", "closed", "open", "closed"}));
}

TEST_F(PopupViews, TheSecondButtonHidesOnlyForExactlyOneRequestButton) {
  manager_->onStart();
  auto* simple = View<SimplePopup1>();
  // The second 1 follows a 2, so the button must be hidden again after being shown: its state is
  // set anew for each request and not only when the view is first used.
  for (int count : {0, 1, 2, 1}) {
    auto request = PopupManager::Build(PopupType::Simple);
    for (int i = 0; i < count; ++i) request.AddButton("b" + std::to_string(i), {}, true);
    manager_->Add(std::move(request));
    EXPECT_EQ(simple->buttons[1]->gameObject()->activeSelf(), count != 1) << count << " buttons";
    simple->closeButton->Press();
  }
}

TEST_F(PopupViews, AFishCongratulationLeavesByItselfOnRealTime) {
  manager_->onStart();
  auto* congrat = View<Congrat>();
  // With game time stopped, the card can leave only if its timer runs on real time.
  Time::SetTimeScale(0);
  manager_->Add(PopupManager::Build(PopupType::Congratulation)
                    .AddTitle("Pike")
                    .AddBody("3.2 kg")
                    .AddImage(Sprite::Create(nullptr, "pike")));
  EXPECT_TRUE(congrat->canvasGroup->gameObject()->activeSelf());
  EXPECT_TRUE(congrat->fishRoot->activeSelf());
  EXPECT_FALSE(congrat->milestoneRoot->activeSelf());
  // This request carries no experience text, so its panel stays hidden.
  EXPECT_FALSE(congrat->expPanel->activeSelf());
  EXPECT_EQ(congrat->fishTitle->text(), "Pike");
  EXPECT_EQ(congrat->weight->text(), "3.2 kg");
  EXPECT_EQ(congrat->fishPicture->sprite()->name(), "pike");
  EXPECT_FALSE(congrat->primaryButton->gameObject()->activeSelf());

  // 5.4 s is 162 frames and the next 0.3 s adds 9, so the card must report between frames 162 and
  // 171. The journal is empty until then because a congratulation opens without the event.
  Seconds(5.4);
  EXPECT_EQ(journal_, Journal{});
  Seconds(0.3);
  EXPECT_EQ(journal_, Journal{"closed"});
  // The report came first; the object is switched off only after the fade-out, which these 36
  // frames cover.
  Seconds(1.2);
  EXPECT_FALSE(congrat->canvasGroup->gameObject()->activeSelf());
}

TEST_F(PopupViews, AMilestoneCongratulationWaitsForItsButtons) {
  manager_->onStart();
  auto* congrat = View<Congrat>();
  // Title and button labels are left empty on purpose: the view fills them with localized
  // defaults, as the comparisons below show.
  auto request = PopupManager::Build(PopupType::Congratulation).AddTitle("").AddBody("3/8");
  request.SetExperience("+100 gold");
  request.SetStarsCount(1);
  request.AddButton("", Note("claim"), true).AddButton("", Note("next"), true);
  manager_->Add(std::move(request));

  EXPECT_TRUE(congrat->milestoneRoot->activeSelf());
  EXPECT_FALSE(congrat->fishRoot->activeSelf());
  const LocalizationManager& lm = *LocalizationManager::Instance();
  EXPECT_EQ(congrat->milestoneTitle->text(), lm.GetLocalizedValue("MILESTONE_TITLE_DEFAULT"));
  EXPECT_EQ(congrat->milestoneProgress->text(), "3/8");
  EXPECT_EQ(congrat->milestoneReward->text(), "+100 gold");
  EXPECT_EQ(Label(congrat->primaryButton), lm.GetLocalizedValue("claim"));
  EXPECT_EQ(Label(congrat->secondaryButton), lm.GetLocalizedValue("next"));
  // The label was compared with a lookup, and both could be empty if the texts had failed to load;
  // this rules that out.
  EXPECT_FALSE(Label(congrat->primaryButton).empty());

  // Well past the 5.7 s within which a fish card has reported, so no such timer runs for a
  // milestone.
  Seconds(10);
  EXPECT_TRUE(journal_.empty());
  congrat->secondaryButton->Press();
  EXPECT_EQ(journal_, (Journal{"next", "closed"}));
}

TEST_F(PopupViews, CongratulationsInARowEachStayVisible) {
  manager_->onStart();
  auto* congrat = View<Congrat>();
  for (const char* fish : {"Perch", "Carp"}) {
    manager_->Add(PopupManager::Build(PopupType::Congratulation).AddTitle(fish).AddImage(Sprite::Create(nullptr)));
  }
  // By now the first card has reported and the second has been opened from that report, while the
  // first one's fade-out may still be running.
  Seconds(5.7);
  // The first card's fade-out must not hide the second, which opened as the first left.
  EXPECT_EQ(congrat->fishTitle->text(), "Carp");
  // Longer than the 1.2 s after which a lone card is switched off, yet too short for the second
  // card's own timer to end.
  Seconds(1.5);
  EXPECT_TRUE(congrat->canvasGroup->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(congrat->canvasGroup->alpha(), 1);
}

TEST_F(PopupViews, ATipFreesTheQueueAndLeavesAfterItsRealTimeHold) {
  manager_->onStart();
  auto* tip = View<MiddleTipsPopup>();
  Journal tipEvents;
  Subscription s =
      MiddleTipsPopup::ShowMiddleTip.Subscribe([&](bool on) { tipEvents.push_back(on ? "tip on" : "tip off"); });
  Time::SetTimeScale(0);
  manager_->Add(PopupManager::Build(PopupType::MiddleTip).AddTitle("Swim up to breathe"));
  manager_->Add(PopupManager::Build(PopupType::LoadingPopup).AddTitle("Loading"));
  // The tip reports closed as it opens, which frees the queue for the loading popup; only the
  // latter sends "open".
  EXPECT_EQ(journal_, (Journal{"closed", "open"}));
  EXPECT_EQ(tip->message->text(), "Swim up to breathe");
  EXPECT_TRUE(tip->canvas()->overrideSorting());
  // While it shows, the tip takes its canvas out of the parent's order with an order of its own.
  // Both settings are undone after it leaves, as checked at the end.
  EXPECT_EQ(tip->canvas()->sortingOrder(), 5000);

  // The hold must end between frame 132 (4.4 s) and frame 138 (4.6 s), with game time stopped
  // throughout.
  Seconds(4.4);
  EXPECT_EQ(tipEvents, Journal{"tip on"});
  Seconds(0.2);
  EXPECT_EQ(tipEvents, (Journal{"tip on", "tip off"}));
  Seconds(0.5);
  EXPECT_FLOAT_EQ(tip->canvasGroup->alpha(), 0);
  EXPECT_FALSE(tip->canvas()->overrideSorting());
  EXPECT_EQ(tip->canvas()->sortingOrder(), 0);
}

TEST_F(PopupViews, ATipClosedByTypeLeavesWithoutReportingAndItsOwnTimerStillEndsIt) {
  struct Case {
    const char* what;
    double closedAt;  // seconds after the tips opened
  };
  // The hold ends by 4.6 s and the fade by 5.1 s, so 1 s falls inside the tip's showing and 5.5 s
  // after it. Both cases run on the same view, so the second also checks that it recovers from the
  // first.
  const Case cases[] = {{"while it shows", 1}, {"after it left by itself", 5.5}};
  manager_->onStart();
  auto* tip = View<MiddleTipsPopup>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Journal tipEvents;
    Subscription s =
        MiddleTipsPopup::ShowMiddleTip.Subscribe([&](bool on) { tipEvents.push_back(on ? "tip on" : "tip off"); });
    journal_.clear();
    manager_->Add(PopupManager::Build(PopupType::MiddleTip).AddTitle("first"));
    manager_->Add(PopupManager::Build(PopupType::MiddleTip).AddTitle("second"));
    // The first tip freed the queue as it opened, so the second replaced its text at once without
    // waiting for the hold.
    EXPECT_EQ(tip->message->text(), "second");
    Seconds(c.closedAt);
    manager_->Close(PopupType::MiddleTip);
    // It leaves from full opacity and gives the canvas its own order back; the queue was freed
    // when each tip started, so the close reports nothing.
    EXPECT_FLOAT_EQ(tip->canvasGroup->alpha(), 1);
    EXPECT_FALSE(tip->canvas()->overrideSorting());
    EXPECT_EQ(journal_, (Journal{"closed", "closed"}));
    // Enough for the hold to run out in the first case too, where only 1 s of it had passed at the
    // close.
    Seconds(6);
    // The replaced tip's timer is gone; the second one's runs out as usual.
    EXPECT_EQ(tipEvents, (Journal{"tip on", "tip on", "tip off"}));
    EXPECT_FLOAT_EQ(tip->canvasGroup->alpha(), 0);
    EXPECT_FALSE(tip->canvas()->overrideSorting());
  }
}

TEST_F(PopupViews, DialogAndLoadingReportClosedBeforeLeavingAndTheNextRequestStaysUp) {
  // Without the message window the dialog is the first view of the Simple type.
  manager_->transform()->Find("SimplePopup")->gameObject()->SetActive(false);
  manager_->onStart();
  auto* dialog = View<DialogPopup>();
  auto* loading = View<LoadingPopup>();
  struct Case {
    PopupType type;
    std::function<bool()> shown;
    std::function<std::string()> title;
  };
  // Each case reads its view through functions, because the checks need the state at the moment of
  // the call and not the state when the table was built.
  const Case cases[] = {
      {PopupType::Simple, [&] { return dialog->canvasGroup->gameObject()->activeSelf(); },
       [&] { return dialog->title->text(); }},
      {PopupType::LoadingPopup, [&] { return loading->content->activeSelf(); }, [&] { return loading->title->text(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(PopupTypeName(c.type));
    std::vector<bool> shownAtReport;
    // Samples the view inside the report itself. True means that it was still visible when it
    // reported, so the report precedes the hiding.
    Subscription s = PopupManager::PopupOpen.Subscribe([&](bool open) {
      if (!open) shownAtReport.push_back(c.shown());
    });
    manager_->Add(PopupManager::Build(c.type).AddTitle("one"));
    manager_->Add(PopupManager::Build(c.type).AddTitle("two"));
    Seconds(1.5);
    manager_->Close(c.type);
    // The first one's report opened the second in the same view, and its leaving did not hide it.
    EXPECT_EQ(c.title(), "two");
    // Leaves time for anything the first request's closing still had running, which must not
    // switch off the view that now shows "two".
    Seconds(1.5);
    EXPECT_TRUE(c.shown());
    // Nothing waits any more, so this close hides the view before the call returns.
    manager_->Close(c.type);
    EXPECT_FALSE(c.shown());
    EXPECT_EQ(shownAtReport, (std::vector<bool>{true, true}));
  }
}

TEST_F(PopupViews, TipsWaitingBehindAPopupEndOnTheLastOne) {
  manager_->onStart();
  auto* tip = View<MiddleTipsPopup>();
  Journal tipEvents;
  Subscription s =
      MiddleTipsPopup::ShowMiddleTip.Subscribe([&](bool on) { tipEvents.push_back(on ? "tip on" : "tip off"); });
  // The loading popup holds the queue, so both tips wait until it is closed.
  manager_->Add(PopupManager::Build(PopupType::LoadingPopup).AddTitle("Loading"));
  manager_->Add(PopupManager::Build(PopupType::MiddleTip).AddTitle("first"));
  manager_->Add(PopupManager::Build(PopupType::MiddleTip).AddTitle("second"));
  manager_->Close(PopupType::LoadingPopup);
  // The first tip freed the queue as it started, and the second took the view over at once.
  EXPECT_EQ(tip->message->text(), "second");
  Seconds(6);
  // Both tips were opened inside one Close call, and the replaced one never got to announce
  // itself. Tips added one by one to a free queue each give a "tip on".
  EXPECT_EQ(tipEvents, (Journal{"tip on", "tip off"}));
  EXPECT_FALSE(manager_->_isWaiting);
}

TEST_F(PopupViews, TheLoadingNoticeClosesByTypeOrByItsButton) {
  manager_->onStart();
  auto* loading = View<LoadingPopup>();
  manager_->Add(
      PopupManager::Build(PopupType::LoadingPopup).AddTitle("Please wait").AddBody("Data loading in progress..."));
  manager_->Add(PopupManager::Build(PopupType::LoadingPopup).AddTitle("Searching"));
  Seconds(1.5);
  EXPECT_EQ(loading->title->text(), "Please wait");
  EXPECT_EQ(loading->body->text(), "Data loading in progress...");
  EXPECT_FLOAT_EQ(loading->canvasGroup()->alpha(), 1);

  // Closing by type opens "Searching" in the same view, which is then closed by its own button;
  // both ways have to report.
  manager_->Close(PopupType::LoadingPopup);
  EXPECT_EQ(loading->title->text(), "Searching");
  EXPECT_TRUE(loading->content->activeSelf());
  loading->closeButton->Press();
  EXPECT_FALSE(loading->content->activeSelf());
  EXPECT_EQ(journal_, (Journal{"open", "closed", "open", "closed"}));
}

TEST_F(PopupViews, TheTopBannerAndTheTeasingCounterCloseOnTheirTimers) {
  manager_->onStart();
  auto* top = View<TopPopup>();
  auto* teasing = View<TeasingPopup>();
  // With a single button the second is hidden, and without an image the icon is hidden.
  manager_->Add(PopupManager::Build(PopupType::TopPopup).AddBody("New lake open").AddButton("Go", Note("go"), true));
  EXPECT_TRUE(top->content->activeSelf());
  EXPECT_EQ(top->message->text(), "New lake open");
  EXPECT_FALSE(top->buttons[1]->gameObject()->activeSelf());
  EXPECT_FALSE(top->icon->gameObject()->activeSelf());
  // The banner is still up after 147 frames (4.9 s) and gone after 156 (5.2 s).
  Seconds(4.9);
  EXPECT_TRUE(top->isActive());
  Seconds(0.3);
  EXPECT_FALSE(top->content->activeSelf());

  // The body is the count to start from: "3" keeps the popup for about three seconds, so it
  // reports between 2.9 s and 3.2 s.
  manager_->Add(PopupManager::Build(PopupType::TeasingPopup).AddTitle("Tournament in").AddBody("3"));
  EXPECT_EQ(teasing->counter->text(), "3");
  Seconds(2.9);
  EXPECT_EQ(journal_, (Journal{"open", "closed", "open"}));
  Seconds(0.3);
  EXPECT_EQ(journal_, (Journal{"open", "closed", "open", "closed"}));
  // The report has gone out, but the content is still there while it leaves.
  EXPECT_TRUE(teasing->content->activeSelf());
}

TEST_F(PopupViews, TheDialogServesSimpleWhenFirstAndAnEarlierTimerCannotCutTheNextShort) {
  // Without the message window the dialog is the first view of the Simple type.
  manager_->transform()->Find("SimplePopup")->gameObject()->SetActive(false);
  manager_->onStart();
  auto* dialog = View<DialogPopup>();
  ASSERT_NE(dialog, nullptr);
  manager_->Add(PopupManager::Build(PopupType::Simple).AddTitle("one").AddBody("first"));
  EXPECT_TRUE(dialog->canvasGroup->gameObject()->activeSelf());
  Seconds(3);
  manager_->Close(PopupType::Simple);
  EXPECT_FALSE(dialog->canvasGroup->gameObject()->activeSelf());
  manager_->Add(PopupManager::Build(PopupType::Simple).AddTitle("two"));
  // The first request opened 12 s ago by now. The dialog closes itself between 9 and 11 s, so a
  // timer left from the first would already have cut the second one short.
  Seconds(9);
  EXPECT_TRUE(dialog->canvasGroup->gameObject()->activeSelf());
  EXPECT_EQ(dialog->title->text(), "two");
  // The second request's own timer, counted from its own opening, ends within these 2 s.
  Seconds(2);
  EXPECT_FALSE(dialog->canvasGroup->gameObject()->activeSelf());
  EXPECT_EQ(journal_, (Journal{"open", "closed", "open", "closed"}));
}

}  // namespace
