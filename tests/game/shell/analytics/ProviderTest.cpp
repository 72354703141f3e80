/*
 * Follows analytics calls into the local files of two services, one behind AppmetrikaProvider and
 * one behind FirebaseProvider. Some tests call the providers directly to pin down names and
 * parameters; others go through the FAnalytics hub, which carries early events over until a
 * provider is ready and adds the player's parameters. The first provider is ready after one Step,
 * while the second waits for a dependency check that takes more time, hence a Step followed by
 * Advance(1). Tests over two runs share a data folder and the stored preferences.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/services/LocalEventLogService.h"
#include "engine/services/LocalMetricsService.h"
#include "engine/testing/TestEngine.h"
#include "game/shell/ads/ApplovinMAX.h"
#include "game/shell/analytics/AppmetrikaProvider.h"
#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/analytics/FirebaseProvider.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/ShellFixture.h"

namespace {

using Json = nlohmann::ordered_json;

/// Every line of one service's record, oldest first; none when the file was never written.
std::vector<Json> Lines(const LocalAnalyticsSink& sink) {
  std::vector<Json> out;
  std::ifstream in(sink.FilePath());
  for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
  return out;
}
std::vector<Json> MetricsLines() { return Lines(Engine::current()->GetSystem<LocalMetricsService>().sink()); }
std::vector<Json> EventLogLines() { return Lines(Engine::current()->GetSystem<LocalEventLogService>().sink()); }

int CountNamed(const std::vector<Json>& lines, const std::string& name) {
  int n = 0;
  for (const auto& l : lines) n += l["name"] == name;
  return n;
}
std::vector<std::string> Names(const std::vector<Json>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) out.push_back(l["name"].get<std::string>());
  return out;
}

struct Services {
  FAnalytics* hub;
  AppmetrikaProvider* metrics;
  FirebaseProvider* eventLog;
};

/// The analytics object as the game builds it: both providers, then the hub; and the profile.
Services BuildAnalytics() {
  BuildScope scope;
  ShellFixture::AddPlatformLayer();
  GameObject* go = GameObject::Create("FAnalytics");
  auto* metrics = go->AddComponent<AppmetrikaProvider>();
  auto* eventLog = go->AddComponent<FirebaseProvider>();
  auto* hub = go->AddComponent<FAnalytics>();
  return {hub, metrics, eventLog};
}

// Kept apart from BuildAnalytics so that a test chooses when, or whether, the player's data
// arrives. The platform layer must exist by then, as Instance() is dereferenced.
void ReceiveProfile() { PlatformSDKs::Instance()->Init(); }

/// A data folder kept across two runs of the game.
struct SharedDataDir {
  // Named after the running test, so tests do not share a folder. current_test_info() is null
  // outside a test, so the object has to be created inside one.
  std::filesystem::path path =
      std::filesystem::path(testing::TempDir()) /
      ("analytics-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
  // Clears what an aborted earlier run may have left behind.
  SharedDataDir() { std::filesystem::remove_all(path); }
  ~SharedDataDir() { std::filesystem::remove_all(path); }
  TestEngine::Options Options() const {
    TestEngine::Options o;
    o.dataDir = path;
    return o;
  }
};

/// The end of a run of the game: the store is flushed and read afresh by the next one.
void EndRun(TestEngine& te) {
  te.Step();
  // The order matters: Save writes the preferences out, and Reload then replaces the copy in
  // memory, so the next run sees only what was stored.
  PlayerPrefs::Save();
  PlayerPrefs::Reload();
}

}  // namespace

TEST(AnalyticsProviders, EachReportIsOneLineWithNameParametersAndTime) {
  struct Case {
    const char* what;
    std::function<void(IAnalytics&)> call;
    const char* metricsName;
    const char* metricsParameters;
    const char* eventLogName;
    const char* eventLogParameters;
  };
  // One value of each type: int, string, float and bool. The event log leaves the bool out, so its
  // expected parameters end at ratio, while the metrics file keeps all four.
  AnalyticsParameters mixed;
  mixed.Set("count", std::int32_t{3});
  mixed.Set("who", std::string("Carp"));
  // The float has to be written as 1.1 and not as its widened double value, 1.10000002 and further
  // digits.
  mixed.Set("ratio", 1.1f);
  mixed.Set("shown", true);
  const Case cases[] = {
      {"event", [&](IAnalytics& p) { p.AnalyticsEvent("LOAD_LEVEL", mixed); }, "LOAD_LEVEL",
       R"({"count":3,"who":"Carp","ratio":1.1,"shown":true})", "LOAD_LEVEL", R"({"count":3,"who":"Carp","ratio":1.1})"},
      {"earn", [](IAnalytics& p) { p.EarnVirtualCurrency("GOLD", 12); }, "EarnVirtualCurrency",
       R"({"VirtualCurrencyName":"GOLD","Value":12})", "earn_virtual_currency",
       R"({"value":12,"virtual_currency_name":"GOLD"})"},
      {"spend", [](IAnalytics& p) { p.SpendVirtualCurrency("coins", 40); }, "SpendVirtualCurrency",
       R"({"VirtualCurrencyName":"coins","Value":40})", "spend_virtual_currency",
       R"({"value":40,"virtual_currency_name":"coins"})"},
      {"level", [](IAnalytics& p) { p.LevelUp(4); }, "LevelUp", R"({"Level":4})", "level_up", R"({"level":4})"},
      {"score", [](IAnalytics& p) { p.PostScore("Pike", 3, 25); }, "PostScore",
       R"({"FishType":"Pike","Level":3,"Score":25})", "post_score", R"({"character":"Pike","level":3,"score":25})"},
  };
  TestEngine te;
  Services s = BuildAnalytics();
  te.Step();
  te.Advance(1);  // the second service's dependency check answers
  ASSERT_TRUE(s.metrics->IsReady());
  ASSERT_TRUE(s.eventLog->IsReady());
  EXPECT_TRUE(te.log().Contains("AppMetrica initialized successfully."));
  for (const Case& c : cases) {
    // One count serves both files because they grow together: each case adds exactly one line to
    // each.
    const std::size_t before = MetricsLines().size();
    c.call(*s.metrics);
    c.call(*s.eventLog);
    const auto metrics = MetricsLines();
    const auto eventLog = EventLogLines();
    ASSERT_EQ(metrics.size(), before + 1) << c.what;
    ASSERT_EQ(eventLog.size(), before + 1) << c.what;
    EXPECT_EQ(metrics.back()["name"], c.metricsName) << c.what;
    EXPECT_EQ(metrics.back()["parameters"].dump(), c.metricsParameters) << c.what;
    EXPECT_EQ(eventLog.back()["name"], c.eventLogName) << c.what;
    EXPECT_EQ(eventLog.back()["parameters"].dump(), c.eventLogParameters) << c.what;
    // The time differs from run to run, so it only has to be parseable.
    EXPECT_TRUE(DateTime::Parse(metrics.back()["time"].get<std::string>())) << c.what;
  }
}

TEST(AnalyticsProviders, CallsBeforeReadyAreIgnored) {
  TestEngine te;
  // The first service refuses the key, the second is still checking its dependencies.
  AppmetrikaProvider* metrics;
  FirebaseProvider* eventLog;
  {
    BuildScope scope;
    GameObject* go = GameObject::Create("FAnalytics");
    metrics = go->AddComponent<AppmetrikaProvider>();
    metrics->ApiKey = "not-a-key";
    eventLog = go->AddComponent<FirebaseProvider>();
  }
  metrics->Init();
  eventLog->Init();
  EXPECT_TRUE(te.log().Contains("AppMetrica initialization failed: the API key is not a UUID", Debug::LogType::Error));
  EXPECT_FALSE(te.log().ContainsSubstring("not-a-key"));
  AnalyticsParameters p;
  p.Set("count", std::int32_t{1});
  for (IAnalytics* provider : {static_cast<IAnalytics*>(metrics), static_cast<IAnalytics*>(eventLog)}) {
    provider->AnalyticsEvent("DEATH", p);
    provider->EarnVirtualCurrency("GOLD", 5);
    provider->PostScore("Pike", 1, 2);
    provider->OnAdRevenuePaidEvent(AdInfo{0.01, "net", "unit", "rewarded", "", "", "", ""});
  }
  EXPECT_FALSE(metrics->IsReady());
  EXPECT_FALSE(eventLog->IsReady());
  // A provider called directly writes nothing before it is ready; carrying early events over is
  // the hub's work, as the next test shows.
  EXPECT_TRUE(MetricsLines().empty());
  EXPECT_TRUE(EventLogLines().empty());
}

TEST(AnalyticsProviders, GameStartedOncePerInstallAndEveryLaterEventOnceInBothFiles) {
  SharedDataDir dir;
  {
    TestEngine te(dir.Options());
    Services s = BuildAnalytics();
    ReceiveProfile();
    // Raised before either provider is ready.
    s.hub->LogEvent("GAME_STARTED", "", std::int32_t{0}, true);
    s.hub->LogEvent("LOAD_LEVEL", "count", std::int32_t{2});
    te.Step();  // the first provider is ready within its start, the second still checks
    s.hub->LogEvent("GO_HUNTING", "count", std::int32_t{1});
    te.Advance(1);
    s.hub->LogEvent("DEATH", "count", std::int32_t{1});
    // The second provider is ready later than the first, so its first three events reach it only
    // after its check. Its file must still show the same order, with no gaps or doubles.
    const std::vector<std::string> expected{"GAME_STARTED", "LOAD_LEVEL", "GO_HUNTING", "DEATH"};
    EXPECT_EQ(Names(MetricsLines()), expected);
    EXPECT_EQ(Names(EventLogLines()), expected);
    // Every line carries the player's parameters next to the event's own.
    const int gold = PlatformSDKs::Instance()->playerInfo()->Gold();
    for (const auto& lines : {MetricsLines(), EventLogLines()})
      for (const auto& l : lines) {
        // value() falls back to -1 when the parameter is missing, so the check fails with the line
        // printed instead of throwing.
        EXPECT_EQ(l["parameters"].value("Gold", -1), gold) << l.dump();
        EXPECT_TRUE(l["parameters"].contains("UserLevel")) << l.dump();
      }
    EXPECT_EQ(MetricsLines()[1]["parameters"]["count"], 2);
    EXPECT_EQ(EventLogLines()[0]["parameters"][""], 0);
    EndRun(te);
  }
  {
    TestEngine te(dir.Options());
    Services s = BuildAnalytics();
    ReceiveProfile();
    // The last argument asks for the event once per install. The first run has already saved that
    // it was sent, so this call must add nothing.
    s.hub->LogEvent("GAME_STARTED", "", std::int32_t{0}, true);
    s.hub->LogEvent("LOAD_LEVEL", "count", std::int32_t{2});
    te.Step();
    te.Advance(1);
    for (const auto& lines : {MetricsLines(), EventLogLines()}) {
      // The files hold both runs: GAME_STARTED stays at 1, LOAD_LEVEL is 1 + 1 = 2, and DEATH
      // comes from the first run alone.
      EXPECT_EQ(CountNamed(lines, "GAME_STARTED"), 1);
      EXPECT_EQ(CountNamed(lines, "LOAD_LEVEL"), 2);
      EXPECT_EQ(CountNamed(lines, "DEATH"), 1);
    }
  }
}

TEST(AnalyticsProviders, PaidImpressionsReachBothFiles) {
  struct Case {
    const char* format;
    const char* adType;
  };
  // The metrics type is matched without regard to case, so ReWarDed gives Rewarded, and app_open
  // falls to Other. The event log keeps the spelling it was given.
  const Case cases[] = {
      {"ReWarDed", "Rewarded"}, {"BANNER", "Banner"}, {"interstitial", "Interstitial"}, {"app_open", "Other"}};
  TestEngine te;
  // No profile is received here, so paid impressions are shown not to wait for one. The exact
  // dumps below also show that no player parameters are added to them.
  BuildAnalytics();
  te.Step();
  te.Advance(1);
  for (const Case& c : cases) {
    const AdInfo info{0.0125, "TestNetwork", "c2a6e4f90d13b875", c.format, "menu", "np-1", "creative-7", "exact"};
    // Raised through the ad event and not by calling a provider, so the subscription to it is
    // covered too.
    ApplovinMAX::OnAdRevenueEvent.Invoke(info);
    const Json metrics = MetricsLines().back();
    EXPECT_EQ(metrics["name"], "ad_revenue") << c.format;
    // The names need care: adPlacementId carries the placement and adUnitName the creative id,
    // while ad_unit_name in the other file carries the ad unit id.
    EXPECT_EQ(metrics["parameters"].dump(),
              std::string(R"({"amount":0.0125,"currency":"USD","adNetwork":"TestNetwork","adPlacementId":"menu",)") +
                  R"("adUnitName":"creative-7","adType":")" + c.adType + R"("})")
        << c.format;
    const Json eventLog = EventLogLines().back();
    EXPECT_EQ(eventLog["name"], "ad_impression") << c.format;
    EXPECT_EQ(eventLog["parameters"].dump(),
              std::string(R"({"ad_platform":"AppLovin","ad_source":"TestNetwork","ad_unit_name":"c2a6e4f90d13b875",)") +
                  R"("ad_format":")" + c.format + R"(","currency":"USD","value":0.0125})")
        << c.format;
  }
  EXPECT_EQ(MetricsLines().size(), std::size(cases));
  EXPECT_EQ(EventLogLines().size(), std::size(cases));
}

TEST(AnalyticsProviders, AFailedDependencyCheckStopsTheSecondProviderOnEveryLaterStart) {
  SharedDataDir dir;
  {
    TestEngine te(dir.Options());
    Engine::current()->GetSystem<LocalEventLogService>().settings().dependencyStatus = "UnavailableUpdating";
    Services s = BuildAnalytics();
    ReceiveProfile();
    te.Step();
    te.Advance(1);
    EXPECT_TRUE(
        te.log().Contains("Could not resolve all Firebase dependencies: UnavailableUpdating", Debug::LogType::Error));
    EXPECT_EQ(s.eventLog->dependencyStatus, DependencyStatus::UnavailableUpdating);
    // The failure is stored in the preferences; this is the mark that the second run finds.
    EXPECT_EQ(PlayerPrefs::GetInt(FirebaseProvider::kDependenciesFailKey), 1);
    s.hub->LogEvent("DEATH", "count", std::int32_t{1});
    EXPECT_EQ(Names(MetricsLines()), std::vector<std::string>{"DEATH"});
    EXPECT_TRUE(EventLogLines().empty());
    EndRun(te);
  }
  {
    // The device is fine now, but the mark keeps the provider from starting at all.
    TestEngine te(dir.Options());
    Services s = BuildAnalytics();
    ReceiveProfile();
    te.Step();
    // Read before time advances, because a check that was already answered could also leave 0.
    // Here it means that none was begun.
    EXPECT_EQ(Engine::current()->GetSystem<LocalEventLogService>().pendingChecks(), 0);
    te.Advance(1);
    s.hub->LogEvent("DEATH", "count", std::int32_t{2});
    EXPECT_FALSE(s.eventLog->IsReady());
    // One DEATH from each run, since the file is kept between them.
    EXPECT_EQ(Names(MetricsLines()), (std::vector<std::string>{"DEATH", "DEATH"}));
    EXPECT_TRUE(EventLogLines().empty());
  }
}
