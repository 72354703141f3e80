/*
 * Checks the contest's lobby, results and leaderboard on one canvas, wired to a live Tournament,
 * item catalogue, profile, popup queue and analytics. The fixture leaves the contest unstarted, so
 * a test sees the player alone until it calls tournament->onStart() and steps the engine, or
 * starts a contest from the HUD, which brings in three rivals. Outcomes are read back from texts,
 * open views and pointer hits, and from the profile and the event stack. Lobby, Results and
 * Leaderboard are aliases of the same fixture that group the test names; the row's look is covered
 * by a parameterised subclass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/catalogue/ItemWorld.h"
#include "game/screens/hud/GamePlayUI.h"
#include "game/screens/tournament/LeaderBoardView.h"
#include "game/screens/tournament/LobbyView.h"
#include "game/screens/tournament/ResultView.h"
#include "game/screens/tournament/scene/TournamentScreens.h"
#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/popups/PopUpBase.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/views/UIView.h"
#include "game/world/rivals/NPCController.h"
#include "game/world/rivals/RivalServices.h"
#include "game/world/rivals/Tournament.h"
#include "game/world/rivals/scene/RivalPrefabs.h"

namespace {

/// A popup view that stays up until closed.
class HeldPopup : public PopUpBase {
 public:
  // Set by the fixture after the component is added, so one class can serve both popup types.
  PopupType type = PopupType::LoadingPopup;
  int opened = 0;
  bool up = false;
  PopupType GetPopupType() const override { return type; }
  void onStart() override {}
  void Open(const PopUpInfo&) override {
    ++opened;
    up = true;
  }
  // The flag drops before the event goes out, so a listener that looks at this popup finds it
  // already down. The event is how the view tells the outside that it has closed.
  void Close() override {
    up = false;
    OnPopupClosed.Invoke(this);
  }
  bool wantsFrameCalls() const override { return false; }
};

/// The game's canvas with the contest's screens built on it, over the item system's small
/// catalogue, a profile and the analytics hub.
class TournamentScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset here and in TearDown, so that rival state held statically does not pass from one test
    // to the next.
    RivalServices::Reset();
    GameObject::Create("Localization")->AddComponent<LocalizationManager>()->SetLocale(SystemLanguage::English);
    analytics = GameObject::Create("Analytics")->AddComponent<FAnalytics>();
    GameObject* managerObject = GameObject::Create("GameManager");
    gm = managerObject->AddComponent<GameManager>();
    gm->SetEnabled(false);
    items.Start(false, false);
    RivalPrefabs::RegisterPrefabs();
    // The small catalogue may lack a diver type. A missing record is created and added to the
    // loader's list; found or created, the record then gets the same kind of prefab path and a
    // capacity of 100.
    for (EquipmentType type : {EquipmentType::NPCdiver, EquipmentType::NPCdiver2, EquipmentType::NPCdiver3}) {
      PassportPtr p = items.record(type);
      if (!p) {
        p = std::make_shared<EquipmentPassport>();
        p->equipmentCategory = EquipmentCategory::NPC;
        p->equipmentType = type;
        items.loader->eqRes.push_back(p);
      }
      p->prefabPath = "NPC/" + std::string(ToString(type));
      p->eqSer.capacity = 100;
    }
    items.LoadLevel();
    gm->UiView = UiBuilder::Canvas("Canvas").gameObject()->AddComponent<UIView>();
    GameObject* popups = GameObject::Create("Popups");
    // The popup views are made as children of the manager's object before the manager is added and
    // started, so they are in place when its onStart runs.
    for (PopupType t : {PopupType::LoadingPopup, PopupType::Simple}) {
      auto* p = GameObject::Create("Popup", popups->transform())->AddComponent<HeldPopup>();
      p->type = t;
      (t == PopupType::LoadingPopup ? loading : simple) = p;
    }
    gm->popupManager = popups->AddComponent<PopupManager>();
    gm->popupManager->onStart();
    tournament = GameObject::Create("Tournament")->AddComponent<Tournament>();
    gm->tournament = tournament;
    screens = TournamentScreens::Build(gm, tournament);
    // Started after Build, so the contest's screens already exist under the canvas by then.
    gm->UiView->onStart();
    te.Step();
  }
  void TearDown() override { RivalServices::Reset(); }

  // Gives matching events as "name value" in the order they were stacked. The value is read as an
  // int32, so the prefix has to select events that carry one.
  std::vector<std::string> Events(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& e : analytics->events_stack)
      if (e.name.starts_with(prefix)) out.push_back(e.name + " " + std::to_string(std::get<std::int32_t>(e.value)));
    return out;
  }
  // Expected texts go through the same localisation lookup as the screen, so a changed wording
  // does not break a test.
  static std::string L(const char* key) { return LocalizationManager::Instance()->GetLocalizedValue(key); }
  Mans Entry(const PassportPtr& p, int fish, float score, float mass) { return Mans(p, p->eqSer.playerName, fish, score, mass); }

  // The first member, and so the last destroyed: the engine outlives the item world and the
  // subscriptions of a test body.
  TestEngine te;
  ItemWorld items;
  GameManager* gm = nullptr;
  FAnalytics* analytics = nullptr;
  HeldPopup *loading = nullptr, *simple = nullptr;
  Tournament* tournament = nullptr;
  TournamentScreenObjects screens;
};

using Lobby = TournamentScreensTest;

// The play screen's contest control starts a contest, not just its lobby; pressed again while
// that contest runs it changes nothing.
TEST_F(Lobby, TheHudsContestControlStartsAContestOnce) {
  auto* hud = GameObject::Create("Hud")->AddComponent<GamePlayUI>();
  hud->ShowTournament();
  te.Step(2);
  EXPECT_TRUE(tournament->tournament_mode);
  EXPECT_TRUE(gm->UiView->IsOpen(EquipViewTypes::Lobby));
  ASSERT_EQ(gm->npcControllers.size(), 3u);
  // Held across the second press: a restart that replaced the rivals would destroy this controller
  // and turn the Ref false, even though the count would be three again.
  const Ref<NPCController> first = gm->npcControllers[0];
  hud->ShowTournament();
  te.Step(2);
  EXPECT_EQ(Events("TOURNAMENT_"), std::vector<std::string>{"TOURNAMENT_STARTED 0"});
  EXPECT_TRUE(first) << "the running contest keeps its rivals";
  EXPECT_TRUE(tournament->tournament_mode);
}

// With only the player there is nothing to wait for: one row, 1 of 1, the button free at once,
// and the search popup that went up is closed again.
TEST_F(Lobby, OnlyThePlayerFillsAtOnce) {
  // No frame is stepped between this call and the checks, so the lobby has to fill, open its
  // search popup and close it again inside ShowView.
  gm->UiView->ShowView(EquipViewTypes::Lobby);
  LobbyView* lobby = screens.lobby;
  EXPECT_EQ(lobby->lobbyItems.size(), 1u);
  EXPECT_EQ(lobby->membersCnt->text(), "1 <#b3bedb>/</color> 1");
  EXPECT_TRUE(lobby->startBtn->interactable());
  EXPECT_EQ(loading->opened, 1);
  EXPECT_FALSE(loading->up);
  lobby->startBtn->onClick.Invoke();
  EXPECT_FALSE(gm->UiView->IsOpen(EquipViewTypes::Lobby));
}

// The search popup queued behind another popup must not open after the lobby has filled.
TEST_F(Lobby, ASearchPopupStillQueuedWhenTheLobbyFillsNeverOpens) {
  gm->popupManager->Add(PopupManager::Build(PopupType::Simple));
  ASSERT_TRUE(simple->up);
  // With no rivals the lobby fills inside Show, so its search popup is queued and withdrawn while
  // the Simple popup is still up.
  screens.lobby->Show();
  // Closing this one gives the queue its turn; a search request left in it would raise opened to
  // 1.
  simple->Close();
  EXPECT_EQ(loading->opened, 0);
}

TEST_F(Lobby, RivalsComeInOneByOneAndASecondOpeningShowsOnlyItsOwnRows) {
  tournament->onStart();
  te.Step();
  ASSERT_EQ(gm->npcControllers.size(), 3u);
  LobbyView* lobby = screens.lobby;
  lobby->Show();
  EXPECT_EQ(lobby->lobbyItems.size(), 1u);
  EXPECT_FALSE(lobby->startBtn->interactable());
  te.Advance(1);
  // Opened again while the first filling is still under way. Had the first one gone on, its rows
  // would add to the second's and the count would pass 4, the player and three rivals.
  lobby->Show();
  te.Advance(7);
  EXPECT_EQ(lobby->lobbyItems.size(), 4u);
  // The container is checked as well as the list, because old row objects could stay on screen
  // after the list was emptied.
  EXPECT_EQ(lobby->container->childCount(), 4);
  EXPECT_EQ(lobby->membersCnt->text(), "4 <#b3bedb>/</color> 4");
  EXPECT_TRUE(lobby->startBtn->interactable());

  // Closed while it fills, the lobby takes the search popup with it.
  gm->UiView->ShowView(EquipViewTypes::Lobby);
  ASSERT_TRUE(loading->up);
  gm->UiView->HideView(EquipViewTypes::Lobby);
  EXPECT_FALSE(loading->up);
}

using Results = TournamentScreensTest;

TEST_F(Results, SecondPlaceCountsALossAndAnnouncesTheSecondPlace) {
  tournament->onStart();
  te.Step();
  const PassportPtr me = items.es->person;
  const PassportPtr rival = tournament->fishers[1];
  std::vector<int> places;
  Subscription s = ResultView::TournamentFinished.Subscribe([&](int p) { places.push_back(p); });
  // The rival's score of 9 beats the player's 4, so the player is second of two, and anything but
  // first place counts as a loss.
  screens.results->Init({Entry(rival, 2, 9, 3.5f), Entry(me, 1, 4, 1.25f)});
  EXPECT_EQ(places, std::vector<int>{2});
  EXPECT_EQ(items.profile().LoseCount(), 1);
  EXPECT_EQ(items.profile().WinCount(), 0);
  EXPECT_EQ(Events("PLAYER_"), std::vector<std::string>{"PLAYER_LOSE 1"});
  EXPECT_EQ(screens.results->playersPlace->text(), L("You took") + " 2" + L("place"));
  EXPECT_EQ(screens.results->resultItems.size(), 2u);
  // The entry itself says one fish and 1.25 of mass, yet the player's own figures read zero: they
  // come from the fish items held, not from the entry.
  EXPECT_EQ(screens.results->playersFishCnt->text(), "0" + L("pc")) << "no fish items";
  EXPECT_EQ(screens.results->playersFishWeight->text(), "0.00" + L("kg"));

  // A second contest on the same view without hiding it. The total is 2.0 + 0.5 = 2.50; with the
  // first contest's 3.5 + 1.25 still counted it would be 7.25.
  screens.results->Init({Entry(me, 1, 9, 2.0f), Entry(rival, 0, 0, 0.5f)});
  EXPECT_EQ(items.profile().WinCount(), 1);
  EXPECT_EQ(screens.results->totalCatch->text(), "2.50" + L("kg")) << "the second contest's rows only";
  EXPECT_EQ(screens.results->resultItems.size(), 2u);
}

// A contest can end while a view is up (the diver's death ends it under its splash) and the flow
// opens more views after that: the results take the pointer over all of them until closed.
TEST_F(Results, TheResultsStayOverEveryViewUntilClosed) {
  tournament->onStart();
  te.Step();
  // The front hit may be a graphic deep inside the view, so its parents are climbed until the
  // results' transform turns up. No hit at all counts as not on top.
  auto topIsResults = [&] {
    const auto hits = EventSystem::current()->RaycastAll({640, 360});
    if (hits.empty()) return false;
    for (Transform* t = hits.front().gameObject->transform(); t; t = t->parent())
      if (t == screens.results->transform()) return true;
    return false;
  };
  // One view opens before the results and another after them, so the results must come above both
  // an earlier and a later view.
  gm->UiView->ShowView(EquipViewTypes::LeaderBoard);
  screens.results->Init({Entry(tournament->fishers[1], 2, 9, 3.5f), Entry(items.es->person, 1, 4, 1.25f)});
  gm->UiView->ShowView(EquipViewTypes::Lobby);
  te.Step();
  EXPECT_TRUE(topIsResults());
  screens.results->Hide();
  te.Step();
  EXPECT_FALSE(topIsResults());
}

using Leaderboard = TournamentScreensTest;
using Row = LeaderboardManager::LeaderboardPlayer;

// The board's own row and the rivals' saved ratings, all ranked by contest rating (never the
// player's experience against the rivals' ratings), ranks counted anew.
TEST_F(Leaderboard, EveryRowIsRankedByItsContestRating) {
  // The record rated 5 appears in none of the expected lists: a saved rating alone does not earn a
  // row.
  items.profile().SetPlayersRating(
      R"({"players":[{"equipmentType":71,"rating":41},{"equipmentType":7,"rating":5},{"equipmentType":45,"rating":3}]})");
  struct Case {
    const char* name;
    int experience;
    float rating;
    std::vector<std::pair<std::string, int>> expected;  // id and score, first rank first
  };
  // The score is the rating with its fraction cut, so 4.7 ranks as 4, between 41 and 3, and the
  // 500 of experience changes nothing. In the second case 45 goes above 41 although the experience
  // is 0.
  const Case cases[] = {
      {"much experience, a low rating", 500, 4.7f, {{"npcdiver2", 41}, {"local-player", 4}, {"npcdiver", 3}}},
      {"no experience, the best rating", 0, 45, {{"local-player", 45}, {"npcdiver2", 41}, {"npcdiver", 3}}},
  };
  for (const Case& c : cases) {
    // WithRivals has to take the player's score from here, since the row below carries the
    // experience in its score field and a rank of 1 that may no longer hold.
    items.es->person->eqSer.playerRating = c.rating;
    Row me{"local-player", "Ann", c.experience, 2, 7, 1, "English"};
    const auto rows = LeaderBoardView::WithRivals({me}, std::string("local-player"));
    std::vector<std::pair<std::string, int>> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      seen.emplace_back(rows[i].UserId, rows[i].Score);
      EXPECT_EQ(rows[i].Rank, static_cast<int>(i + 1)) << c.name;
    }
    EXPECT_EQ(seen, c.expected) << c.name;
  }
}

struct RowCase {
  const char* name;
  int rank;
  std::string language;
  bool own;
  bool cup, flag;
  /// 0 odd colour, 1 even colour, 2 the own row's colour.
  int colour;
};

class LeaderboardRow : public TournamentScreensTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(LeaderboardRow, CupFlagAndColourFollowTheEntry) {
  const RowCase c = GetParam();
  // A copy of the row prefab is filled directly, so a case can choose its rank without a board
  // full of other players.
  LeaderBoardItemUI* row = Instantiate(screens.leaderboard->item)->GetComponent<LeaderBoardItemUI>();
  row->Init({c.own ? "local-player" : "other", "Ann", 1, 1, 1, c.rank, c.language}, c.own);
  EXPECT_EQ(row->icon->gameObject()->activeSelf(), c.cup);
  // The cups are indexed from 0, so rank 1 reads kubki[0]; the lookup is skipped for ranks that
  // show no cup.
  if (c.cup) {
    EXPECT_EQ(row->icon->sprite(), row->kubki[static_cast<std::size_t>(c.rank - 1)]);
  }
  EXPECT_EQ(row->country->gameObject()->activeSelf(), c.flag);
  // The parity is that of the rank minus one: rank 1 takes the even colour and rank 2 the odd. The
  // own row's colour wins over both.
  const Color expected = c.colour == 2 ? row->completedColor : c.colour == 1 ? row->evenColor : row->oddColor;
  EXPECT_EQ(row->bg->color(), expected);
  EXPECT_EQ(row->inputField->gameObject()->activeSelf(), c.own);
  // A hidden flag must also leave a log line, one text for an empty language and another that
  // quotes a name not in the list.
  if (!c.flag) {
    EXPECT_TRUE(te.log().Contains(c.language.empty() ? "Пустое или некорректное имя языка"
                                                     : "Язык \"" + c.language + "\" не найден в списке languages"));
  }
}

// The case names become part of the test names, where spaces are not allowed, and they must differ
// from each other.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeaderboardRow,
    ::testing::Values(RowCase{"FirstGold", 1, "English", false, true, true, 1},
                      RowCase{"SecondSilver", 2, "German", false, true, true, 0},
                      RowCase{"ThirdBronze", 3, "Thai", false, true, true, 1},
                      RowCase{"FourthNoCup", 4, "Russian", false, false, true, 0},
                      RowCase{"Ukrainian", 2, "Ukrainian", false, true, false, 0},
                      RowCase{"Arabic", 5, "Arabic", false, false, false, 1},
                      RowCase{"NoLanguage", 6, "", false, false, false, 0},
                      RowCase{"OwnRowKeepsItsColour", 2, "English", true, true, true, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Leaderboard, TheNameTypedIsKeptCleanAndABlankOneChangesNothing) {
  items.profile().SetPlayerName("Ann");
  screens.leaderboard->Show({{"local-player", "Ann", 1, 1, 1, 1, "English"}}, std::string("local-player"), 1);
  LeaderBoardItemUI* row = screens.leaderboard->itemsList[0].get();
  EXPECT_EQ(row->inputField->text(), "Ann");
  // The entries run in order on one profile, so the blank ones come first, while "Ann" is still
  // the name. Angle brackets and the line break are dropped, which turns the tagged entry into
  // "bEve/b", and 26 letters are cut to the first 20.
  for (const auto& [typed, kept] : std::vector<std::pair<std::string, std::string>>{
           {"   ", "Ann"}, {"", "Ann"}, {"Bob", "Bob"}, {"<b>Eve</b>\n", "bEve/b"}, {"Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnopqrst"}}) {
    // Raised on the event itself, past whatever the field does while typing, so the cleaning has
    // to happen in its listener.
    row->inputField->onEndEdit.Invoke(typed);
    EXPECT_EQ(items.profile().PlayerName(), kept) << typed;
  }
  // An unnamed player sees the prompt instead of "Anonymous".
  screens.leaderboard->Show({{"local-player", "", 1, 1, 1, 1, "English"}}, std::string("local-player"), 1);
  // The row is fetched again, because the second Show may have built new ones.
  EXPECT_EQ(screens.leaderboard->itemsList[0]->inputField->text(), LocalizationManager::Instance()->GetLocalizedValue("1216"));
}

}  // namespace
