/*
 * Checks how the analytics hub passes events and reports on to its providers. Events logged before
 * a provider is ready are held back and replayed to it in order, while other reports are dropped
 * until the hub is initialised. Once the profile has arrived, its parameters are merged into
 * outgoing events, and the hub keeps figures per lake in it. The tests use two fake providers
 * whose readiness they control, and step the engine once so that the hub starts them. First-time
 * marks live in PlayerPrefs and so outlast a hub.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"
#include "game/shell/ads/ApplovinMAX.h"
#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/ShellFixture.h"

namespace {

/// A provider that writes down everything it is handed, ready or not, so that a call the hub
/// should have held back shows up.
class FakeProvider : public Component, public IAnalytics {
 public:
  std::string typeName = "FakeProvider";
  bool readyOnInit = true;
  bool ready = false;
  std::vector<std::pair<std::string, AnalyticsParameters>> events;
  std::vector<std::string> calls;

  // The flag is set before the notice goes out, so a listener that asks IsReady while handling it
  // already gets true.
  void BecomeReady() {
    ready = true;
    OnInitialized.Invoke();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e.first);
    return out;
  }

  // With readyOnInit the notice fires inside this call, so the hub hears it only if it subscribed
  // before calling Init.
  void Init() override {
    calls.push_back("Init");
    if (readyOnInit) BecomeReady();
  }
  void AnalyticsEvent(const std::string& eventName, const AnalyticsParameters& parameters) override {
    events.emplace_back(eventName, parameters);
  }
  void SpendVirtualCurrency(const std::string& name, int val) override { Call("Spend " + name, val); }
  void EarnVirtualCurrency(const std::string& name, int val) override { Call("Earn " + name, val); }
  void LevelUp(int level) override { Call("LevelUp", level); }
  void OnLevelStarted(int level) override { Call("Started", level); }
  // Adding 0.5 before the cast rounds to the nearest second, so a frame or so beyond 10 s still
  // reads 10 in the expected text.
  void OnLevelFinished(int level, const AnalyticsLocationFigures& m) override {
    Call("Finished " + std::to_string(level) + " lake " + std::to_string(m.location) + " seconds", static_cast<int>(m.duration + 0.5f));
  }
  void PostScore(const std::string& fishType, int level, int score) override {
    Call("Score " + fishType + " " + std::to_string(level), score);
  }
  void OnAdRevenuePaidEvent(const AdInfo& info) override { calls.push_back("Revenue " + info.adFormat); }
  void VirtualCurrencyPayment(const std::string& id, const std::string& type, const std::string& currency, int price,
                              int amount) override {
    Call("Payment " + id + " " + type + " " + currency + " " + std::to_string(price), amount);
  }
  bool IsReady() const override { return ready; }
  // Returns the field rather than a fixed name, so two providers of the same class can be told
  // apart in the log.
  std::string_view TypeName() const override { return typeName; }
  bool wantsFrameCalls() const override { return false; }

 private:
  void Call(const std::string& what, int val) { calls.push_back(what + " " + std::to_string(val)); }
};

// Plain pointers to components of one game object; they own nothing and must not be used once that
// object is destroyed.
struct Hub {
  FAnalytics* hub;
  FakeProvider* a;
  FakeProvider* b;
};

/// The hub with two providers on its object: the first is ready within its Init, the second
/// only when told.
Hub MakeHub(bool firstReadyOnInit = true) {
  // The providers go on the object before the hub, and their names and readiness are set before
  // the first frame calls Init.
  BuildScope scope;
  GameObject* go = GameObject::Create("FAnalytics");
  auto* a = go->AddComponent<FakeProvider>();
  a->typeName = "FakeProviderA";
  a->readyOnInit = firstReadyOnInit;
  auto* b = go->AddComponent<FakeProvider>();
  b->typeName = "FakeProviderB";
  b->readyOnInit = false;
  auto* hub = go->AddComponent<FAnalytics>();
  return {hub, a, b};
}

using Names = std::vector<std::string>;

}  // namespace

TEST(FAnalytics, HeldBackEventsReachEveryProviderExactlyOnce) {
  TestEngine te;
  Hub h = MakeHub();
  EXPECT_EQ(h.hub->providers.size(), 2u);
  h.hub->LogEvent("GAME_STARTED", "", 0, true);
  h.hub->LogEvent("ADS_INIT");
  EXPECT_TRUE(h.a->events.empty());
  // Nothing has been started yet, so both events wait in the hub.
  EXPECT_EQ(h.hub->events_stack.size(), 2u);

  te.Step();  // Start: the first provider is ready within its Init
  EXPECT_TRUE(h.hub->isAnalyticInitialized);
  EXPECT_EQ(h.a->Names(), (Names{"GAME_STARTED", "ADS_INIT"}));
  EXPECT_TRUE(h.b->events.empty());
  EXPECT_TRUE(te.log().Contains("Analytics provider initialized successfully FakeProviderA"));
  // The second provider's Init has run too, but success is logged when a provider reports ready,
  // not when it is asked to start.
  EXPECT_FALSE(te.log().ContainsSubstring("FakeProviderB"));

  // Goes straight to the first provider and has to be kept for the second, which is still not
  // ready.
  h.hub->LogEvent("LOAD_LEVEL", "count", 3);
  EXPECT_EQ(h.a->Names(), (Names{"GAME_STARTED", "ADS_INIT", "LOAD_LEVEL"}));
  EXPECT_TRUE(h.b->events.empty());

  // The late provider gets everything it missed, in order; the first one nothing twice.
  h.b->BecomeReady();
  EXPECT_EQ(h.b->Names(), (Names{"GAME_STARTED", "ADS_INIT", "LOAD_LEVEL"}));
  EXPECT_EQ(h.a->events.size(), 3u);
  EXPECT_TRUE(te.log().Contains("Analytics provider initialized successfully FakeProviderB"));

  h.hub->LogEvent("DEATH", "count", 1);
  h.a->BecomeReady();  // a repeated notice replays nothing
  EXPECT_EQ(h.a->Names(), (Names{"GAME_STARTED", "ADS_INIT", "LOAD_LEVEL", "DEATH"}));
  EXPECT_EQ(h.b->Names(), (Names{"GAME_STARTED", "ADS_INIT", "LOAD_LEVEL", "DEATH"}));
  // The held events can go once both providers have had them; until then they were still needed
  // for the second.
  EXPECT_TRUE(h.hub->events_stack.empty());
}

TEST(FAnalytics, OnlyIntegersAndTextsTravelAsTheEventsParameter) {
  struct Case {
    const char* what;
    AnalyticsValue value;
    bool carried;
  };
  // Of the numeric types just the 32-bit integer is carried; a 64-bit integer is refused like a
  // float or a bool. The event itself is sent in every row, merely without its parameter.
  const Case cases[] = {{"int", std::int32_t{5}, true},      {"text", std::string("x"), true},
                        {"empty text", std::string(), true}, {"float", 1.5f, false},
                        {"double", 2.5, false},              {"bool", true, false},
                        {"64-bit", std::int64_t{7}, false},  {"no value", AnalyticsValue{}, false}};
  TestEngine te;
  Hub h = MakeHub();
  te.Step();
  // No profile exists: an event carries its own parameter only.
  for (const Case& c : cases) {
    // Cleared so that index 0 below is this row's event.
    h.a->events.clear();
    h.hub->LogEvent("EVENT", "p", c.value);
    ASSERT_EQ(h.a->events.size(), 1u) << c.what;
    const AnalyticsParameters& params = h.a->events[0].second;
    EXPECT_EQ(params.Count(), c.carried ? 1 : 0) << c.what;
    if (c.carried) {
      EXPECT_EQ(*params.Find("p"), c.value) << c.what;
    }
  }
  h.a->events.clear();
  h.hub->LogEvent("SELL_ALL_FISH", "", 0);
  ASSERT_NE(h.a->events[0].second.Find(""), nullptr);
  EXPECT_EQ(*h.a->events[0].second.Find(""), AnalyticsValue(0));
}

TEST(FAnalytics, EventsBeforeTheProfileGoOutAtOnceWithoutThePlayersParameters) {
  TestEngine te;
  PlatformSDKs* sdk = ShellFixture::AddPlatformLayer();  // still loading
  Hub h = MakeHub();
  te.Step();
  h.hub->LogEvent("GAME_STARTED", "", 0, true);
  h.hub->LogEvent("LOAD_LEVEL", "count", 3);
  ASSERT_EQ(h.a->Names(), (Names{"GAME_STARTED", "LOAD_LEVEL"}));
  // One parameter means the event's own and nothing from the profile, which exists but has not
  // been received.
  for (const auto& [name, params] : h.a->events) EXPECT_EQ(params.Count(), 1) << name;

  // The profile's arrival sends nothing again; from then on the parameters come along.
  sdk->Init();
  ASSERT_TRUE(h.hub->isDataRecieved);
  EXPECT_EQ(h.a->events.size(), 2u);
  h.hub->LogEvent("GO_HUNTING", "count", 1);
  ASSERT_EQ(h.a->events.size(), 3u);
  // The sum holds because no profile parameter is named count; a shared name would merge into one
  // entry.
  EXPECT_EQ(h.a->events[2].second.Count(), 1 + sdk->playerInfo()->GetPlayerParameters().Count());
}

TEST(FAnalytics, ThePlayersParametersJoinOnceTheProfileArrivesAndWinOverTheEvents) {
  TestEngine te;
  Hub h = MakeHub(false);
  te.Step();
  // Logged with no provider ready and no profile received, so it is held back with its own
  // parameter alone.
  h.hub->LogEvent("GO_HUNTING", "count", 2);

  PlatformSDKs* sdk = ShellFixture::ReceiveProfile();
  EXPECT_TRUE(h.hub->isDataRecieved);
  // Gold changes after the event was logged but before it is replayed. The replay must carry 77,
  // which shows that the profile's parameters are read when an event is sent, not when it is
  // logged.
  sdk->playerInfo()->SetGold(77);
  h.a->BecomeReady();  // replayed with the parameters as they are now
  ASSERT_EQ(h.a->events.size(), 1u);
  const AnalyticsParameters& replayed = h.a->events[0].second;
  EXPECT_EQ(*replayed.Find("count"), AnalyticsValue(2));
  EXPECT_EQ(*replayed.Find("Gold"), AnalyticsValue(77));
  EXPECT_EQ(replayed.Count(), 1 + sdk->playerInfo()->GetPlayerParameters().Count());

  // The event brings Gold = 5 and the profile has Gold = 77. The profile's value replaces the
  // event's, while the entry keeps its place at the front.
  h.hub->LogEvent("EVENT", "Gold", 5);
  const AnalyticsParameters& live = h.a->events[1].second;
  EXPECT_EQ(live.begin()->first, "Gold");
  EXPECT_EQ(*live.Find("Gold"), AnalyticsValue(77));
}

// The mark's key is name, parameter and value joined by underscores: PLAYER_SHOOT with count 1
// gives PLAYER_SHOOT_count_1. Changing this format would make players' existing marks unknown, and
// their first-time events would be sent again.
TEST(FAnalytics, FirstTimeEventsAreMarkedByNameParameterAndValue) {
  struct Case {
    const char* name;
    const char* param;
    AnalyticsValue value;
    const char* key;
  };
  const Case cases[] = {{"GAME_STARTED", "", 0, "GAME_STARTED__0"},
                        {"LOW_PERFOMANCE", "", std::string(), "LOW_PERFOMANCE__"},
                        {"PLAYER_SHOOT", "count", 1, "PLAYER_SHOOT_count_1"},
                        {"SHOP_ITEM_CLICKED", "", AnalyticsValue{}, "SHOP_ITEM_CLICKED__"}};
  TestEngine te;
  {
    Hub h = MakeHub(false);
    for (const Case& c : cases) {
      EXPECT_EQ(FAnalytics::FirstTimeKey(c.name, c.param, c.value), c.key);
      h.hub->LogEvent(c.name, c.param, c.value, true);
      // The same call again must add nothing to the held events.
      h.hub->LogEvent(c.name, c.param, c.value, true);
      // Marked at once, even though the event is only held back.
      EXPECT_TRUE(PlayerPrefs::HasKey(c.key)) << c.key;
      // The stored value is 0, so a mark is recognised by the key being there, not by its value.
      // The default of -1 tells a missing key from a stored 0.
      EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), 0) << c.key;
    }
    // A different value is another event.
    h.hub->LogEvent("PLAYER_SHOOT", "count", 2, true);
    te.Step();
    h.a->BecomeReady();
    // Eight calls in the loop leave four events, and PLAYER_SHOOT with count 2 makes the fifth.
    EXPECT_EQ(h.a->Names(), (Names{"GAME_STARTED", "LOW_PERFOMANCE", "PLAYER_SHOOT", "SHOP_ITEM_CLICKED", "PLAYER_SHOOT"}));
    // The old hub has to be gone before the next one is made; the step lets the destruction take
    // effect.
    Destroy(h.hub->gameObject());
    te.Step();
  }
  // The next start of the game sends none of them again.
  PlayerPrefs::Save();
  // Reading the saved preferences back stands for a restart: a mark that was never written out
  // would be lost here.
  PlayerPrefs::Reload();
  Hub h = MakeHub();
  te.Step();
  // The mark from the earlier hub stops this call. The next one is not flagged as first-time, so
  // it ignores the mark and is the single event counted.
  h.hub->LogEvent("GAME_STARTED", "", 0, true);
  h.hub->LogEvent("GAME_STARTED", "", 0, false);
  EXPECT_EQ(h.a->events.size(), 1u);
}

TEST(FAnalytics, ReportsBeforeInitialisationAreDroppedNotHeldBack) {
  TestEngine te;
  Hub h = MakeHub(false);
  te.Step();
  // No provider is ready, so these two reports vanish; the later lists of calls show that they are
  // not replayed either.
  h.hub->EarnVirtualCurrency("GOLD", 30);
  h.hub->PostScore("Carp", 2, 40);
  AdInfo ad;
  ad.adFormat = "REWARDED";
  ApplovinMAX::OnAdRevenueEvent.Invoke(ad);  // revenue does not wait: each provider judges for itself
  EXPECT_EQ(h.a->calls, (Names{"Init", "Revenue REWARDED"}));

  // One ready provider is enough to initialise the hub. From then on reports go to both, which is
  // why the second provider's list below matches although it never became ready.
  h.a->BecomeReady();
  h.hub->SpendVirtualCurrency("coins", 15);
  // The amount is left out and arrives as 1, the last number in the expected text.
  h.hub->VirtualCurrencyPayment("MASK_1", "MASK", "GOLD", 120);
  EXPECT_EQ(h.a->calls, (Names{"Init", "Revenue REWARDED", "Spend coins 15", "Payment MASK_1 MASK GOLD 120 1"}));
  EXPECT_EQ(h.b->calls, (Names{"Init", "Revenue REWARDED", "Spend coins 15", "Payment MASK_1 MASK GOLD 120 1"}));
}

TEST(FAnalytics, KeepsPerLakeMoneyAndTimeInTheProfile) {
  TestEngine te;
  Hub h = MakeHub();
  PlatformSDKs* sdk = ShellFixture::ReceiveProfile();
  PlayerInfo* p = sdk->playerInfo();
  te.Step();

  // Lake 0 gets its 10 s when lake 1 is first started. Going back to 0 and then to 1 reports
  // nothing more and adds no entries, since both lakes already have one.
  h.hub->OnLocationStarted(0);
  te.Advance(10);
  h.hub->OnLocationStarted(1);
  h.hub->OnLocationStarted(0);
  h.hub->OnLocationStarted(1);
  ASSERT_EQ(p->LocationMonies().size(), 2u);
  EXPECT_NEAR(p->LocationMonies()[0].duration, 10, 0.05);
  EXPECT_EQ(p->LocationMonies()[1].location, 1);
  EXPECT_EQ(h.a->calls, (Names{"Init", "Started 0", "Finished 1 lake 0 seconds 10", "Started 1"}));

  // Sales and purchases are booked on the profile's current lake, not on the one last passed to
  // OnLocationStarted.
  p->SetLake(1);
  // Fractions are cut off, not rounded: 12.9 is booked and reported as 12.
  h.hub->OnSellFishSum(12.9f);
  h.hub->OnUpgradeSpeargun(30, 2);
  h.hub->OnBuyItem(15);
  // A reference into the profile's list, taken after both entries exist; adding another lake could
  // leave it dangling. Gold spent sums the upgrade and the item, 30 + 15 = 45.
  const LocationMoney& lake1 = p->LocationMonies()[1];
  EXPECT_EQ(lake1.earn, 12);
  EXPECT_EQ(lake1.spentGold, 45);
  EXPECT_EQ(lake1.spentPearl, 2);
  EXPECT_EQ(h.a->calls.back(), "Earn GOLD 12");
  // Reads the stored text instead of the live object, so it fails if the hub changes the figures
  // without saving the profile.
  const auto saved = SaveJson::parse(PlayerPrefs::GetString(PlatformSDKs::PlayerDataKey(), "{}"));
  EXPECT_EQ(saved["LocationMonies"][1]["spentGold"], 45);

  // A lake without an entry changes nothing, but the sale is still reported.
  p->SetLake(5);
  h.hub->OnSellFishSum(3);
  EXPECT_EQ(h.a->calls.back(), "Earn GOLD 3");
  EXPECT_EQ(p->LocationMonies().size(), 2u);
}

TEST(FAnalytics, ALakeStartedInAnEarlierRunKeepsItsTime) {
  TestEngine te;
  Hub h = MakeHub();
  PlayerInfo* p = ShellFixture::ReceiveProfile()->playerInfo();
  // Puts lake 0 into the profile directly with 5 s, as a saved game would, without starting it in
  // this run.
  p->LocationMonies().emplace_back(0, 0, 0, 0, 5.f);
  te.Advance(20);
  h.hub->OnLocationStarted(1);
  // The 20 s of this run must not count for lake 0, because the hub never saw it start: the time
  // stays 5, neither 20 nor 25.
  EXPECT_FLOAT_EQ(p->LocationMonies()[0].duration, 5);
  EXPECT_EQ(p->LocationMonies().size(), 2u);
}
