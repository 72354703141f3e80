/*
 * Plays contests on the rival stage and checks standings, bars, rating points and the ways a
 * contest can end. Catches are put straight into the contestants' containers, so no harpoon is
 * fired. Contest time moves only when a test advances the engine; a test then reads the
 * tournament's standings, its rows, or the result lists that the fixture collects from the
 * showResults service. The tests at the end need no stage and check name cutting and the saved
 * rating text alone.
 */
#include <algorithm>

#include "RivalStage.h"
#include "game/shell/ads/IAds.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/world/rivals/PlayersRating.h"

namespace rivals_test {
namespace {

class Contest : public RivalStage {
 protected:
  void SetUp() override {
    RivalStage::SetUp();
    // Installed after the base SetUp, because that begins by resetting the services. Every
    // finished contest adds one list, so the size of results is the number of endings.
    RivalServices::Current().showResults = [this](const std::vector<Mans>& m) { results.push_back(m); };
  }
  /// Starts a contest and runs the frame after it, when the rows are built and the clock runs.
  void Start() {
    tournament->StartTournament();
    te.Step(2);
    // A failed ASSERT here returns from Start only, and the calling test carries on after it.
    ASSERT_TRUE(tournament->tournament_mode);
  }
  /// A fish item with its own weight and experience in a contestant's container.
  PassportPtr GiveFish(const PassportPtr& container, float weight, float experience, int amount = 1) {
    GameObject* node = items.loader->CreateEquipment(*items.record(EquipmentType::Carp), false,
                                                     container->virtualGO->transform(), true);
    PassportPtr fish = ItemWorld::ItemOf(node);
    // SetParam writes into the vectors these pointers hold. Fresh ones, put in before the first
    // SetParam, make the values this fish's own even where the pointers are shared with the
    // catalogue's carp.
    fish->equipmentParams = std::make_shared<std::vector<EquipmentParams>>();
    fish->equipmentParamFloats = std::make_shared<std::vector<float>>();
    fish->SetParam(EquipmentParams::fishWeight, weight);
    fish->SetParam(EquipmentParams::experience, experience);
    fish->eqSer.amount = amount;
    return fish;
  }
  // Contestants other than the diver, in the order of fishers. The returned pointers share
  // ownership, so a test can still read the records after the lake has been unloaded.
  std::vector<PassportPtr> Rivals() const {
    std::vector<PassportPtr> out;
    for (const PassportPtr& f : tournament->fishers)
      if (f != items.es->person) out.push_back(f);
    return out;
  }
  // Fill amounts from the top row down, so index 0 is the leader's bar once the standings are
  // counted.
  std::vector<float> Bars() const {
    std::vector<float> out;
    for (const auto& row : tournament->tournamentItems) out.push_back(row->fill->fillAmount());
    return out;
  }
  std::vector<std::vector<Mans>> results;
};

TEST_F(Contest, ALakeLoadCreatesThreeRivalsWithTheirSavedRatingsAndSeatsThem) {
  items.profile().SetPlayersRating(R"({"players":[{"equipmentType":71,"rating":41},{"equipmentType":7,"rating":5}]})");
  tournament->onStart();
  te.Step(2);
  ASSERT_EQ(gm->npcControllers.size(), 3u);
  const auto rivals = Rivals();
  ASSERT_EQ(rivals.size(), 3u);
  for (std::size_t i = 0; i < rivals.size(); ++i) {
    const PassportPtr& r = rivals[i];
    const float catalogue = items.record(r->equipmentType)->eqSer.playerRating;
    // The stage gives NPCdiver2 a catalogue rating of 11, so 41 can only come from the saved text.
    // The other rivals have no saved entry and keep the catalogue's number.
    EXPECT_FLOAT_EQ(r->eqSer.playerRating, r->equipmentType == EquipmentType::NPCdiver2 ? 41.0f : catalogue);
    EXPECT_EQ(r->gO->transform()->position(), tournament->boat_places[i]->position());
  }
  // A second load replaces them.
  tournament->onStart();
  te.Step();
  EXPECT_EQ(gm->npcControllers.size(), 3u);
  int live = 0;
  // The controller list alone would not show records left behind by the first load, so the rivals
  // in the scene's container are counted too.
  for (const PassportPtr& p : items.ops->GetEquipmentsFromContainer(items.es->scene))
    live += p->equipmentCategory == EquipmentCategory::NPC;
  EXPECT_EQ(live, 3);
}

TEST_F(Contest, TheDiversCatchFromBeforeIsPaidOutAndHeStartsFromNothing) {
  for (int i = 0; i < 3; ++i) GiveFish(items.es->pocket, 1, 1);
  const int gold = items.profile().Gold();
  Start();
  EXPECT_EQ(items.profile().Gold(), gold + 3 * items.record(EquipmentType::Carp)->goldPrice);
  tournament->CalcWinner();
  const auto me = std::find_if(tournament->mans.begin(), tournament->mans.end(),
                               [&](const Mans& m) { return m.Passport == items.es->person; });
  ASSERT_NE(me, tournament->mans.end());
  EXPECT_EQ(me->fishCnt, 0);
}

// Nobody catches anything: the rivals in their container order, the diver last, every bar empty,
// and the places follow that order.
TEST_F(Contest, AContestWithoutACatchKeepsTheContainerOrder) {
  Start();
  // Copied before the clock runs, so the final places are compared with the order at the start.
  const std::vector<PassportPtr> order = tournament->fishers;
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(order.back(), items.es->person);
  te.Advance(181);
  ASSERT_EQ(results.size(), 1u);
  std::vector<PassportPtr> places;
  for (const Mans& m : results[0]) places.push_back(m.Passport);
  EXPECT_EQ(places, order);
  EXPECT_EQ(Bars(), (std::vector<float>{0, 0, 0, 0}));
}

// A bar is the score divided by the leader's score or by 5, whichever is larger. A leader with 3
// gives 3/5 = 0.6 and 1.5/5 = 0.3; a leader with 20 gives 1 and 1.5/20 = 0.075.
struct Scores {
  const char* name;
  float leader, second;
  float leaderBar, secondBar;
};

class StandingBars : public Contest, public ::testing::WithParamInterface<Scores> {};

TEST_P(StandingBars, BarsAreScoresOverTheLeadersOrFive) {
  Start();
  const auto rivals = Rivals();
  // A score is weight times experience. The rival's comes from the experience and the diver's from
  // the weight, so both factors are exercised. Taking the last rival also shows that a catch lifts
  // him over the two without one.
  GiveFish(rivals[2], 1, GetParam().second);
  GiveFish(items.es->pocket, GetParam().leader, 1);
  tournament->CalcWinner();
  EXPECT_EQ(tournament->mans[0].Passport, items.es->person);
  EXPECT_EQ(tournament->mans[1].Passport, rivals[2]);
  const auto bars = Bars();
  EXPECT_FLOAT_EQ(bars[0], GetParam().leaderBar);
  EXPECT_FLOAT_EQ(bars[1], GetParam().secondBar);
  EXPECT_FLOAT_EQ(bars[2], 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, StandingBars,
                         ::testing::Values(Scores{"SmallLeader", 3, 1.5f, 0.6f, 0.3f},
                                           Scores{"BigLeader", 20, 1.5f, 1.0f, 0.075f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Contest, CountsStacksAndMassesAndTwoCatchesInOneFrameEqualOneRecount) {
  Start();
  const PassportPtr rival = Rivals()[0];
  GiveFish(rival, 1.5f, 2, 3);
  GiveFish(rival, 0.5f, 4, 0);
  tournament->CalcWinner();
  // The second count must start from zero: if it added to the first, the 4 fish would become 8.
  const std::vector<Mans> once = tournament->mans;
  tournament->CalcWinner();
  ASSERT_EQ(tournament->mans.size(), once.size());
  const Mans& top = tournament->mans[0];
  EXPECT_EQ(top.Passport, rival);
  EXPECT_EQ(top.fishCnt, 4) << "a stack of 0 is one fish";
  // The stack size multiplies count and mass but not the score: 1.5 * 2 + 0.5 * 4 = 5, although
  // the first item holds three fish.
  EXPECT_FLOAT_EQ(top.fishExperience, 1.5f * 2 + 0.5f * 4);
  EXPECT_FLOAT_EQ(top.FishMass, 1.5f * 3 + 0.5f);
  for (std::size_t i = 0; i < once.size(); ++i) EXPECT_EQ(tournament->mans[i].Passport, once[i].Passport);
}

// Places 1 to 4 gain 10, 5, 3 and 2 points, saved truncated; the rival types that sat the
// contest out keep what they had.
TEST_F(Contest, PlacesPayRatingPointsAndTheRecordKeepsAbsentRivals) {
  items.profile().SetPlayersRating(R"({"players":[{"equipmentType":99,"rating":33}]})");
  Start();
  const auto rivals = Rivals();
  items.es->person->eqSer.playerRating = 2.9f;
  // With weight 1 the scores are 9, 6, 3 and 0, which fixes the places as diver, rivals[1],
  // rivals[0], rivals[2].
  GiveFish(items.es->pocket, 1, 9);
  GiveFish(rivals[1], 1, 6);
  GiveFish(rivals[0], 1, 3);
  // Read before the clock runs out, because the points are added to these same records.
  std::vector<float> before;
  for (const PassportPtr& r : {items.es->person, rivals[1], rivals[0], rivals[2]}) before.push_back(r->eqSer.playerRating);
  te.Advance(181);
  ASSERT_EQ(results.size(), 1u);
  const PassportPtr order[] = {items.es->person, rivals[1], rivals[0], rivals[2]};
  const float points[] = {10, 5, 3, 2};
  PlayersRating expected;
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(order[i]->eqSer.playerRating, before[i] + points[i]);
    // The diver is saved under type 7. Entries stand in order of place with the absent types after
    // them, and the order matters because the JSON is compared as text.
    expected.players.push_back({i == 0 ? 7 : static_cast<int>(order[i]->equipmentType),
                                static_cast<int>(order[i]->eqSer.playerRating)});
  }
  EXPECT_EQ(expected.players[0].rating, 12) << "12.9 is saved as 12";
  expected.players.push_back({99, 33});
  EXPECT_EQ(items.profile().PlayersRating(), expected.ToJson());
}

TEST_F(Contest, TheEndIsAppliedOnceAndTheNextContestCountsDownAgain) {
  Start();
  EXPECT_EQ(tournament->snd_pik_cnt, 1);
  te.Advance(175);
  EXPECT_EQ(tournament->snd_pik_cnt, 2) << "the last seconds sound";
  te.Advance(30);
  EXPECT_EQ(results.size(), 1u);
  EXPECT_FALSE(tournament->tournament_mode);
  // Once the contest is over, neither another clock tick nor a stop may report a second result.
  tournament->TimeManager();
  tournament->onStop();
  EXPECT_EQ(results.size(), 1u);

  Start();
  EXPECT_EQ(tournament->snd_pik_cnt, 1);
  te.Advance(175);
  EXPECT_EQ(tournament->snd_pik_cnt, 2);
  te.Advance(10);
  EXPECT_EQ(results.size(), 2u);
}

// The diver dies mid-contest: the lake goes and its rivals with it. The contest ends there with the
// standings its four contestants reached, their catch counted and their places paid, and the
// rivals made for the next dive neither join it nor end it a second time.
TEST_F(Contest, ADiveEndingMidContestEndsItWithTheCatchSoFar) {
  tournament->onStart();  // the lake of the dive
  Start();
  const auto rivals = Rivals();
  GiveFish(rivals[2], 2, 3);
  GiveFish(items.es->pocket, 1, 3);
  // The result is checked without stepping a frame, so the unload itself has to finish the contest
  // while the catches can still be counted.
  tournament->DeleteFishers();  // the lake unloads
  ASSERT_EQ(results.size(), 1u);
  ASSERT_EQ(results[0].size(), 4u);
  EXPECT_EQ(results[0][0].Passport, rivals[2]);
  EXPECT_EQ(results[0][0].fishCnt, 1);
  EXPECT_FLOAT_EQ(results[0][0].fishExperience, 6);
  EXPECT_EQ(results[0][1].Passport, items.es->person);
  EXPECT_FALSE(tournament->tournament_mode);
  const auto saved = PlayersRating::FromJson(items.profile().PlayersRating());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Find(static_cast<int>(rivals[2]->equipmentType)), static_cast<int>(rivals[2]->eqSer.playerRating));

  tournament->onStart();  // the next dive
  te.Advance(200);
  // A score of 25 would beat the old leader's 6 if the new rivals were counted, so the unchanged
  // standings prove that CalcWinner leaves a finished contest alone.
  GiveFish(Rivals()[0], 5, 5);
  tournament->CalcWinner();
  EXPECT_EQ(results.size(), 1u);
  EXPECT_EQ(tournament->mans.size(), 4u);
  EXPECT_EQ(tournament->mans[0].Passport, rivals[2]);
}

// How long the ad stays open, how many times its end is reported, and the seconds the contest's
// end should move by.
struct Interruption {
  const char* name;
  double seconds;
  int resumes;
  double added;
};

class AdInterruption : public Contest, public ::testing::WithParamInterface<Interruption> {};

TEST_P(AdInterruption, OnlyAShortInterruptionIsAddedAndOnlyOnce) {
  Start();
  const double end = tournament->end_time;
  IAds::InterstitialOpened();
  te.Advance(GetParam().seconds);
  for (int i = 0; i < GetParam().resumes; ++i) {
    // Both calls report the end of an ad, and only the first may move the end time. In
    // ReportedTwice the pair runs two times and still adds 10 seconds, not 20 or more.
    IAds::InterstitialClosed();
    te.Step();
    IAds::RewardedFailed();
  }
  EXPECT_NEAR(tournament->end_time - end, GetParam().added, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Cases, AdInterruption,
                         ::testing::Values(Interruption{"Twenty", 20, 1, 20}, Interruption{"Forty", 40, 1, 0},
                                           Interruption{"ReportedTwice", 10, 2, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShortName, CutsToFiveCharactersNotBytes) {
  // A Cyrillic letter takes two bytes in UTF-8, so a cut at five bytes would leave two letters and
  // half of a third.
  for (const auto& [name, cut] : std::vector<std::pair<std::string, std::string>>{
           {"Kristina", "Krist"}, {"Bo", "Bo"}, {"Анастасия", "Анаст"}, {"", ""}})
    EXPECT_EQ(Tournament::ShortName(name), cut) << name;
}

TEST(RatingRecord, RoundTripsInTheSavedShape) {
  // The types are not in numeric order, so an exact match also shows that reading and writing keep
  // the order of the entries.
  const std::string text =
      R"({"players":[{"equipmentType":71,"rating":10},{"equipmentType":7,"rating":5},{"equipmentType":45,"rating":3},{"equipmentType":73,"rating":2}]})";
  const auto read = PlayersRating::FromJson(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Find(45), 3);
  EXPECT_EQ(read->ToJson(), text);
}

TEST(RatingRecord, AnEmptyOrDamagedTextMeansNoRatings) {
  // Covers no text, cut-off text, a wrong root, a wrong type for players, and a bare null. Each
  // gives an empty result, so a caller has to test it before use.
  for (const char* text : {"", "{", "[]", R"({"players":3})", "null"}) EXPECT_FALSE(PlayersRating::FromJson(text)) << text;
}

}  // namespace
}  // namespace rivals_test
