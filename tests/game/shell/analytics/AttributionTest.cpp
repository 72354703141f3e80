/*
 * Checks that the attribution service connects when the manager starts and that a reported ad
 * impression then becomes one line of JSON on disk. Each test builds a TestEngine, adds a manager,
 * steps once so that it starts, and then reports through the static calls. What was sent is read
 * back from the file of the service's sink, so names, parameters and order are seen as stored.
 * Service() looks in the current engine, so a TestEngine has to be alive before it is called.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/services/AdMediation.h"
#include "engine/services/LocalAttribution.h"
#include "engine/testing/TestEngine.h"
#include "game/shell/analytics/TenjinManager.h"

namespace {

using Json = nlohmann::ordered_json;

LocalAttribution& Service() { return Engine::current()->GetSystem<LocalAttribution>(); }

// A file that cannot be opened gives an empty result, which is how the tests tell that nothing was
// sent.
std::vector<Json> AttributionLines() {
  std::vector<Json> out;
  std::ifstream in(Service().sink().FilePath());
  for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
  return out;
}

TenjinManager* AddManager(const std::string& apiKey = "") {
  BuildScope scope;
  auto* m = GameObject::Create("TenjinManager")->AddComponent<TenjinManager>();
  m->ApiKey = apiKey;
  return m;
}

const AdInfo kImpression{0.0125, "TestNetwork", "c2a6e4f90d13b875", "rewarded", "menu", "np-1", "creative-7", "exact"};

}  // namespace

TEST(Attribution, ConnectsOnceAtStartAndForwardsEveryImpression) {
  TestEngine te;
  AddManager();
  te.Step();
  ASSERT_NE(TenjinManager::tenjinInstance(), nullptr);
  TenjinManager::ReportAdRevenue(kImpression);
  TenjinManager::ReportAdRevenue(kImpression);
  TenjinManager::ReportAdRevenue(nullptr);
  const auto lines = AttributionLines();
  // One connect and two impressions make 3; the null report adds no line.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["name"], "connect");
  // ordered_json keeps the order of the fields, so comparing dumps checks their order as well as
  // their values.
  EXPECT_EQ(lines[0]["parameters"].dump(), R"({"appStoreType":"googleplay"})");
  // The impression as the mediation service described it, in dollars; the mediation service is
  // not up yet, so it knows no country.
  const std::string record =
      R"({"revenue":0.0125,"ad_revenue_currency":"USD","country":"","network_name":"TestNetwork",)"
      R"("ad_unit_id":"c2a6e4f90d13b875","format":"rewarded","placement":"menu","network_placement":"np-1",)"
      R"("creative_id":"creative-7","revenue_precision":"exact"})";
  EXPECT_EQ(TenjinManager::BuildAppLovinImpressionJson(kImpression), record);
  for (int i : {1, 2}) {
    EXPECT_EQ(lines[i]["name"], "ad_impression");
    EXPECT_EQ(lines[i]["parameters"].dump(), record);
  }
  EXPECT_EQ(te.log().Count(Debug::LogType::Warning), 0);

  // Once the mediation service is up, its country goes with every record.
  AdMediation& mediation = te.engine().GetSystem<AdMediation>();
  mediation.settings().countryCode = "PL";
  mediation.InitializeSdk();
  te.Advance(mediation.settings().initSeconds + 0.1);
  EXPECT_EQ(Json::parse(TenjinManager::BuildAppLovinImpressionJson(kImpression))["country"], "PL");
}

TEST(Attribution, AServiceThatCannotStartWarnsAndIsTriedAgainAtEveryReport) {
  struct Case {
    const char* what;
    bool available;
    const char* apiKey;
    const char* warning;
  };
  const Case cases[] = {
      {"missing from the build", false, "",
       "Tenjin disabled: its Android class LocalAttribution was not found in the final build."},
      {"refused key", true, "lowercase0key0of0the0wrong0form0",
       "Tenjin initialization skipped: ArgumentException: the API key is not valid"},
  };
  for (const Case& c : cases) {
    TestEngine te;
    Service().settings().attributionAvailable = c.available;
    AddManager(c.apiKey);
    te.Step();
    TenjinManager::ReportAdRevenue(kImpression);
    TenjinManager::ReportAdRevenue(kImpression);
    int warnings = 0;
    for (const auto& e : te.log().entries()) warnings += e.type == Debug::LogType::Warning && e.message == c.warning;
    // One attempt at the start plus one for each of the two reports makes 3 warnings.
    EXPECT_EQ(warnings, 3) << c.what;
    EXPECT_EQ(TenjinManager::tenjinInstance(), nullptr) << c.what;
    EXPECT_TRUE(AttributionLines().empty()) << c.what;
    // The key must not show up in the log; a case without its own is checked against the key in
    // the service's settings.
    const std::string key = c.apiKey[0] ? c.apiKey : Service().settings().attributionApiKey;
    EXPECT_FALSE(te.log().ContainsSubstring(key)) << c.what;
  }
  // Once the service can start, the next report starts it and goes through.
  TestEngine te;
  Service().settings().attributionAvailable = false;
  AddManager();
  te.Step();
  Service().settings().attributionAvailable = true;
  TenjinManager::ReportAdRevenue(kImpression);
  const auto lines = AttributionLines();
  // The report first made the late connection and then sent its own impression, so that impression
  // is not lost.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "connect");
  EXPECT_EQ(lines[1]["name"], "ad_impression");
}
