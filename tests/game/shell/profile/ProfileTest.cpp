/*
 * Covers the player's profile from its JSON text up to the platform layer that loads and stores
 * it. PlayerInfoSave is the plain record, read by name and written in a fixed order; PlayerInfo
 * wraps it with setters that raise events once isInit is set; PlatformSDKs loads the record from
 * PlayerPrefs and writes it back on changes. A damaged record is copied aside through KeepAside,
 * while the readable fields stay in use. Order matters in the platform tests: the stored text must
 * be in place before Init, and a destroyed instance needs a frame before another is made.
 */
#include <gtest/gtest.h>

#include "engine/core/JsonText.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/profile/KeptAside.h"

#include <climits>
#include <functional>

namespace {
/// The platform layer on its own object, as the game scene has it.
PlatformSDKs* MakePlatform() { return GameObject::Create("PlatformSDKs")->AddComponent<PlatformSDKs>(); }

// The "{}" default makes a profile that was never stored parse as an empty object.
SaveJson Stored() {
  return SaveJson::parse(PlayerPrefs::GetString(PlatformSDKs::PlayerDataKey(), "{}"));
}
}  // namespace

TEST(PlayerInfoSave, WritesEveryFieldInDeclarationOrderAndReadsByName) {
  PlayerInfoSave s;
  s.Gold = 7;
  s.PlayersUpgrades = std::vector<PlayersUpgrades>{{EquipmentParams::speed, 3}};
  const std::string json = s.ToJson();

  // Every nested record survives a round trip.
  PlayerInfoSave full = s;
  full.LevelsData = std::vector<LevelData>{{SceneNames::Level2, "items"}};
  full.EquipmentPassSerrs = std::vector<EquipmentPassSerr>{{EquipmentType::Fins1, EquipmentState::PutOn}};
  full.TutorialStepsCount = std::vector<TutorialStepCount>{{"catch", 3, true}};
  full.LocationMonies = std::vector<LocationMoney>{{2, 10, 1, 40, 12.5f}};
  full.SpeargunLevel = std::vector<EqTypeSerialized>{{EquipmentType::Speargun2, 4}};
  full.PickUpList = std::vector<SceneNames>{SceneNames::Map};
  const std::string fullJson = full.ToJson();
  ASSERT_TRUE(PlayerInfoSave::FromJson(fullJson));
  // Text is compared with text, so a nested member lost either in reading or in writing would
  // show.
  EXPECT_EQ(PlayerInfoSave::FromJson(fullJson)->ToJson(), fullJson);
  EXPECT_EQ(json.find(' '), std::string::npos);
  const auto obj = SaveJson::parse(json);
  std::vector<std::string> keys;
  for (auto it = obj.begin(); it != obj.end(); ++it) keys.push_back(it.key());
  // The save format: older builds' records and this order must stay readable both ways.
  const std::vector<std::string> format = {
      "playerName", "SessionCount", "Gold", "Crystals", "Pearls", "Gems", "Experience", "victoryCnt", "spinCnt",
      "ads", "DeathCount", "SkipAds", "isNotFirstStart", "RenewPassStruct", "NoAdsDateTime", "PlayersRating",
      "isPickUpLoaded", "LevelsData", "EquipmentPassSerrs", "PlayersData", "PickUpList", "SourceLocation",
      "LastCompleteLevel", "isHelpArmFightPressed", "FishesKilled", "msgFishToFar", "SFX", "WinCount", "LoseCount",
      "RewardedBannerCnt", "CurrentLevelCycle", "FAnalyticsCnt", "Lake", "Graphics", "FadeTutorial",
      "TutorialCompleted", "FreeOxygenUpgradeGranted", "isCameraDiscoverShown", "isVictoryShown",
      "LocationMilestonesClaimed", "TutorialStepCurrent", "TutorialStepsList", "TutorialStepsCount",
      "LocationMonies", "PlayersUpgrades", "FishesKilledType", "SpeargunLevel", "BuyProduct", "islandStep"};
  EXPECT_EQ(keys, format);
  // The same members inserted backwards: reading must not depend on their order, and writing must
  // put them back in the declared one.
  SaveJson reversed = SaveJson::object();
  for (auto it = format.rbegin(); it != format.rend(); ++it) reversed[*it] = obj[*it];
  const auto rewritten = SaveJson::parse(PlayerInfoSave::FromJson(reversed.dump())->ToJson());
  EXPECT_EQ(rewritten, obj);  // members compare in order
  EXPECT_EQ(obj["LevelsData"], SaveJson::array());  // absent lists are written as []
  // Enums are stored as numbers, and speed is 2, so renumbering EquipmentParams would change the
  // meaning of existing records.
  EXPECT_EQ(obj["PlayersUpgrades"][0]["paramKey"], 2);

  // Another order, an unknown member, a missing member and a wrong type: read by name, defaults kept.
  auto back = PlayerInfoSave::FromJson(R"({"Gems":5,"zzz":1,"Gold":"lots","SFX":true,"isVictoryShown":[3,4]})");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Gems, 5);
  EXPECT_EQ(back->Gold, 0);
  EXPECT_TRUE(back->SFX);
  EXPECT_EQ(*back->isVictoryShown, (std::vector<int>{3, 4}));
  // A list missing from the text stays unset after reading, although writing it gives [].
  EXPECT_FALSE(back->LevelsData.has_value());
  // Broken JSON and valid JSON that is not an object both yield no record at all, unlike a single
  // bad member.
  EXPECT_FALSE(PlayerInfoSave::FromJson("not json"));
  EXPECT_FALSE(PlayerInfoSave::FromJson("[1,2]"));
}

TEST(PlayerInfoSave, EachChangeOfTheOwnedItemsWritesTheCompactDumpOfTheRecord) {
  PlayerInfoSave s;
  // Holds two-byte letters, quotes that need escaping and a byte that is not valid UTF-8, so the
  // two ways of writing must also agree on those.
  s.playerName = "Щука \"big\" \xFF";
  s.LocationMonies = std::vector<LocationMoney>{{2, 10, 1, 40, 0.1f}};
  s.TutorialStepsList = std::vector<std::string>{"catch", "sell"};
  // The row is itself JSON with an escaped quote, and it is stored as a string inside the record,
  // so its quotes and backslashes are escaped once more.
  std::string row = R"({"equipmentType":33,"id":"a\"b","eqSer":{"playerName":"Щ","pos":{"x":1.5}}})";
  // The owned items as a game changes them: rows added, one changed in the middle, the last taken,
  // a broken byte at the edge of a change, then none at all.
  std::vector<std::string> owned = {"", R"({"objects":[]})"};
  std::string rows;
  for (int i = 0; i < 300; ++i) rows += (i ? "," : "") + row;
  owned.push_back(R"({"objects":[)" + rows + "]}");
  std::string changed = owned.back();
  // Three bytes in the middle give way to the first byte of a two-byte character without its
  // second, so the text is cut inside a character.
  changed.replace(changed.size() / 2, 3, "\xD0");
  owned.push_back(changed);
  // Takes off the comma, the last row and the closing "]}", which is the row's length plus 3, then
  // closes the list again with 299 rows.
  owned.push_back(changed.substr(0, changed.size() - row.size() - 3) + "]}");
  owned.push_back(R"({"objects":[]})");
  owned.push_back("");
  // The same record goes through all the texts, so anything ToJson carried over from the one
  // before would differ from the fresh dump.
  for (const std::string& text : owned) {
    s.PlayersData = text;
    EXPECT_EQ(s.ToJson(), DumpJson(s.ToJsonObject())) << text.size() << " bytes of owned items";
  }
}

TEST(PlayerInfoSave, ABadFieldNamesItselfAndKeepsWhatItCan) {
  struct Case {
    const char* text;
    std::vector<std::string> bad;
    std::function<void(const PlayerInfoSave&)> check;
  };
  // In the list case 4294967303 is 2^32 + 7 and would wrap to 7 in 32 bits, and 2.5 could be cut
  // to 2. Both become 0 instead and keep their places, so the good neighbours 1 and 3 do not
  // shift.
  const std::vector<Case> cases = {
      // A list keeps its good elements and the good members of a bad one.
      {R"({"TutorialStepsCount":[{"step":"a","count":"x"},{"step":"b","count":2}]})", {"TutorialStepsCount"},
       [](const PlayerInfoSave& s) {
         ASSERT_EQ(s.TutorialStepsCount->size(), 2u);
         EXPECT_EQ((*s.TutorialStepsCount)[0].step, "a");
         // Only the count was of the wrong type, so the step "a" of the same element is kept and
         // the count falls back to 0.
         EXPECT_EQ((*s.TutorialStepsCount)[0].count, 0);
         EXPECT_EQ((*s.TutorialStepsCount)[1].count, 2);
       }},
      {R"({"isVictoryShown":[1,4294967303,2.5,3]})", {"isVictoryShown"},
       [](const PlayerInfoSave& s) { EXPECT_EQ(*s.isVictoryShown, (std::vector<int>{1, 0, 0, 3})); }},
      {R"({"Gold":-2147483649,"Gems":-2147483648})", {"Gold"},
       [](const PlayerInfoSave& s) {
         // -2147483649 is one below the smallest int and is refused, while -2147483648 next to it
         // just fits and is not reported as bad.
         EXPECT_EQ(s.Gold, 0);
         EXPECT_EQ(s.Gems, INT_MIN);
       }},
      {R"({"LocationMonies":[{"duration":1e39}],"islandStep":4294967296})", {"LocationMonies", "islandStep"},
       [](const PlayerInfoSave& s) {
         // 1e39 is beyond the largest float, about 3.4e38, and gives 0 rather than infinity.
         EXPECT_EQ((*s.LocationMonies)[0].duration, 0.0f);
         EXPECT_EQ(s.islandStep, IslandSteps::AppearOnIsland);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The case's members over an otherwise complete record, so that only they can be bad.
    SaveReadJson j = SaveReadJson::parse(PlayerInfoSave{}.ToJson());
    const SaveReadJson members = SaveReadJson::parse(c.text);
    for (auto it = members.begin(); it != members.end(); ++it) j[it.key()] = it.value();
    std::vector<std::string> bad;
    auto read = PlayerInfoSave::FromJson(j.dump(), &bad);
    ASSERT_TRUE(read);
    // The list must match exactly: a good field reported as bad fails the case just as a missed
    // one does.
    EXPECT_EQ(bad, c.bad);
    c.check(*read);
  }

  // Text that is no text: only the broken character is replaced, the rest of the record reads.
  for (const std::string broken : {"Ann\xff", "Ann\\ud800", "Ann\\udc00x"}) {
    SCOPED_TRACE(broken);
    PlayerInfoSave s;
    s.playerName = "NAME";
    s.Gold = 7;
    std::string text = s.ToJson();
    text.replace(text.find("NAME"), 4, broken);
    std::vector<std::string> bad;
    auto read = PlayerInfoSave::FromJson(text, &bad);
    ASSERT_TRUE(read);
    EXPECT_EQ(bad, std::vector<std::string>{"playerName"});
    // Three letters plus the three bytes of U+FFFD make 6; the "x" that follows in the last case
    // lies beyond the comparison.
    EXPECT_EQ(read->playerName.substr(0, 6), "Ann\xEF\xBF\xBD");
    EXPECT_EQ(read->Gold, 7);
  }
}

TEST(PlayerInfo, EventsOnlyAfterInitAndInTheirOrder) {
  std::vector<std::string> order;
  Subscription a = PlayerInfo::OnDataChanged.Subscribe([&] { order.push_back("data"); });
  Subscription b = PlayerInfo::OnMoneyChanged.Subscribe([&] { order.push_back("money"); });
  Subscription c = PlayerInfo::OnExperienceChanged.Subscribe([&] { order.push_back("exp"); });
  PlayerInfo p;
  // Before isInit the value is stored but nothing is announced, so loading a profile cannot
  // trigger a save.
  p.SetGold(5);
  EXPECT_EQ(p.Gold(), 5);
  EXPECT_TRUE(order.empty());
  p.isInit = true;
  p.SetGold(6);
  p.SetExperience(10);
  // The two setters differ: gold announces the data change before its own event, experience after
  // it.
  EXPECT_EQ(order, (std::vector<std::string>{"data", "money", "exp", "data"}));
}

TEST(PlayerInfo, UserLevelThresholds) {
  struct Case {
    int exp, level;
    float got, missing;
  };
  // Columns are experience, level, experience gained within the level and experience missing to
  // the next. At 1200 level 2 begins with 0 gained, and 4800 missing puts the next threshold at
  // 6000. Level 15 is the last, so nothing is missing there.
  const Case cases[] = {{0, 1, 0, 1200},          {1199, 1, 1199, 1},     {1200, 2, 0, 4800},
                        {5000000, 11, 0, 5000000}, {9999999, 11, 4999999, 1}, {10000000, 15, 0, 0},
                        {-5, 0, -5, 5}};  // a damaged record: below the first threshold
  PlayerInfo p;
  for (const auto& c : cases) {
    int level;
    float got, missing;
    p.DetectUserLevelByExp(c.exp, level, got, missing);
    EXPECT_EQ(level, c.level) << c.exp;
    EXPECT_FLOAT_EQ(got, c.got) << c.exp;
    EXPECT_FLOAT_EQ(missing, c.missing) << c.exp;
  }
}

TEST(PlayerInfo, DictionaryViewsKeepChangesOnlyWhenWrittenBack) {
  PlayerInfo p;
  p.isInit = true;
  int saves = 0;
  Subscription s = PlayerInfo::OnDataChanged.Subscribe([&] { ++saves; });
  // Returns a reference to a view that each call fills anew from the record, so edits live only
  // until the next read unless SetParamLevel stores them.
  auto& levels = p.ParamLevel();
  levels[EquipmentParams::oxygen] = 2;
  EXPECT_EQ(p.ParamLevel().Count(), 0);  // a read in between discards the change
  auto& again = p.ParamLevel();
  again[EquipmentParams::oxygen] = 2;
  p.SetParamLevel(again);
  EXPECT_EQ(*p.ParamLevel().Find(EquipmentParams::oxygen), 2);

  p.ClaimLocationMilestone(0, 3);
  // The repeated claim adds no entry and raises no event. The 2 saves below are SetParamLevel and
  // the first claim.
  p.ClaimLocationMilestone(0, 3);
  EXPECT_EQ(p.LocationMilestonesClaimed(), (std::vector<std::string>{"0:3"}));
  EXPECT_EQ(saves, 2);

  // Reading an absent list creates it without an event.
  PlayerInfo fresh;
  fresh.isInit = true;
  EXPECT_TRUE(fresh.TutorialStepsList().empty());
  EXPECT_TRUE(fresh.playerInfoSave.TutorialStepsList.has_value());
  EXPECT_EQ(saves, 2);
}

TEST(PlayerInfo, PlayerParametersInFixedOrder) {
  PlayerInfo p;
  // Written straight into the record, past the setters.
  p.playerInfoSave.Gold = 20;
  p.playerInfoSave.SpeargunLevel = std::vector<EqTypeSerialized>{{EquipmentType::Speargun2, 3}};
  p.playerInfoSave.PlayersUpgrades = std::vector<PlayersUpgrades>{{EquipmentParams::shootingLenght, 1}};
  std::vector<std::string> keys;
  for (const auto& [k, v] : p.GetPlayerParameters()) keys.push_back(k);
  // The fixed parameters come first, then one entry per speargun and one per upgrade, named after
  // their enum values.
  EXPECT_EQ(keys, (std::vector<std::string>{"FishesKilled", "UserLevel", "Gold", "Gems", "Pearls", "Experience",
                                            "CurrentLevelCycle", "SessionCount", "Graphics", "Speargun2",
                                            "shootingLenght"}));
}

TEST(PlayerInfo, NoAdsDateSurvivesAChangeOfCultureForm) {
  PlayerInfo p;
  const DateTime until = DateTime::FromLocal(2031, 5, 17, 14, 30, 5);
  p.SetNoAdsDateTime(until);
  EXPECT_EQ(p.NoAdsDateTime(), until);
  // Texts written by the device culture of another build still read.
  for (const char* legacy : {"5/17/2031 2:30:05 PM", "17.05.2031 14:30:05", "2031-05-17T14:30:05"}) {
    p.playerInfoSave.NoAdsDateTime = legacy;
    EXPECT_EQ(p.NoAdsDateTime(), until) << legacy;
  }
  p.playerInfoSave.NoAdsDateTime = "garbage";
  // An unreadable date reads as one in the past, so the ad-free time counts as over. The read also
  // replaces the stored text with one that parses, as the next check shows.
  EXPECT_LT(p.NoAdsDateTime(), DateTime::Now());
  EXPECT_TRUE(DateTime::Parse(p.playerInfoSave.NoAdsDateTime).has_value());
}

TEST(PlatformLayer, FirstStartThenSecondStart) {
  std::vector<std::string> announced;
  Subscription a = PlatformSDKs::isFirstStart.Subscribe([&] { announced.push_back("first start"); });
  Subscription b = PlatformSDKs::OnDataRecieved.Subscribe([&] { announced.push_back("profile"); });
  Subscription c = PlatformSDKs::OnDeviceType.Subscribe([&] { announced.push_back("device"); });
  TestEngine first;
  {
    auto* sdk = MakePlatform();
    sdk->Init();
    ASSERT_TRUE(sdk->isPlayerDataRecieved);
    EXPECT_EQ(announced, (std::vector<std::string>{"device", "first start", "profile"}));
    // Nothing is written until the first change after the load.
    EXPECT_FALSE(PlayerPrefs::HasKey(PlatformSDKs::PlayerDataKey()));
    // The first change after the load writes the whole record, including the starting values that
    // Init had set only in memory.
    sdk->playerInfo()->SetSessionCount(sdk->playerInfo()->SessionCount() + 1);
    const auto stored = Stored();
    EXPECT_EQ(stored["Gold"], 20);
    EXPECT_EQ(stored["Pearls"], 2);
    EXPECT_EQ(stored["Gems"], 0);
    EXPECT_EQ(stored["SFX"], true);
    EXPECT_EQ(stored["isNotFirstStart"], true);
    // Each start adds one point of experience: 1 here, and 2 after the second start below.
    EXPECT_EQ(stored["Experience"], 1);
    EXPECT_EQ(stored["SessionCount"], 1);
    Destroy(sdk->gameObject());
  }
  // Carries out the pending Destroy. With the first instance still there, the new one would count
  // as a second and remove itself.
  first.Step();
  PlayerPrefs::Reload();  // a restart of the program
  {
    auto* sdk = MakePlatform();
    // Cleared just before Init, so that only the second start's announcements are compared; "first
    // start" must be missing from them.
    announced.clear();
    sdk->Init();
    EXPECT_EQ(announced, (std::vector<std::string>{"device", "profile"}));
    EXPECT_EQ(sdk->playerInfo()->Experience(), 2);
    EXPECT_EQ(sdk->playerInfo()->Gold(), 20);
  }
}

TEST(PlatformLayer, DamageIsKeptAsideAndOnlyTheBadFieldStartsOver) {
  // An existing player's record, one field changed per case.
  auto record = [](const char* field, SaveJson value) {
    PlayerInfoSave s;
    s.Gold = 777;
    s.Gems = 5;
    s.Experience = 5000;
    s.isNotFirstStart = true;
    SaveJson j = s.ToJsonObject();
    // A discarded value asks for the field to be removed, and a null field name leaves the record
    // whole. The first test must come first, because a discarded value cannot stand as a member.
    if (value.is_discarded()) j.erase(field);
    else if (field) j[field] = value;
    return j.dump();
  };
  const SaveJson missing(SaveJson::value_t::discarded);
  struct Case {
    const char* name;
    std::string stored;
    int gold, gems, experience;
    /// The text kept aside, when one is.
    std::string keptAside;
  };
  // A readable record keeps its other fields and gains the point for starting, 5000 to 5001, while
  // a bad Gold becomes 0 and not the 20 of a new player. A text unreadable as a whole starts a new
  // profile: 20, 0 and 1. The four characters "{}  " also start anew, but leave no copy.
  // Experience at INT_MAX stays there, as one more would overflow.
  const Case cases[] = {
      {"an intact record", record(nullptr, nullptr), 777, 5, 5001, ""},
      {"too short to be a record", "{}  ", 20, 0, 1, ""},
      {"not JSON", "{\"Gold\":12,", 20, 0, 1, "{\"Gold\":12,"},
      {"nested beyond any record", std::string(100000, '['), 20, 0, 1, std::string(100000, '[')},
      {"gold as text", record("Gold", "777"), 0, 5, 5001, record("Gold", "777")},
      {"gold as a float", record("Gold", 777.5f), 0, 5, 5001, record("Gold", 777.5f)},
      {"gold beyond 32 bits", record("Gold", std::int64_t{1} << 31), 0, 5, 5001,
       record("Gold", std::int64_t{1} << 31)},
      {"gold missing", record("Gold", missing), 0, 5, 5001, record("Gold", missing)},
      {"the first-start flag as text", record("isNotFirstStart", "yes"), 777, 5, 5001,
       record("isNotFirstStart", "yes")},
      {"the first-start flag missing", record("isNotFirstStart", missing), 777, 5, 5001,
       record("isNotFirstStart", missing)},
      {"experience at its maximum", record("Experience", INT_MAX), 777, 5, INT_MAX, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine per case has to bring empty preferences: the last case expects no copy,
    // although earlier ones left some under the same key.
    TestEngine te;
    PlayerPrefs::SetString(PlatformSDKs::PlayerDataKey(), c.stored);
    auto* sdk = MakePlatform();
    sdk->Init();
    ASSERT_TRUE(sdk->isPlayerDataRecieved);
    EXPECT_EQ(sdk->playerInfo()->Gold(), c.gold);
    EXPECT_EQ(sdk->playerInfo()->Gems(), c.gems);
    EXPECT_EQ(sdk->playerInfo()->Experience(), c.experience);
    const auto kept = KeptAside(PlatformSDKs::PlayerDataKey() + ".bad");
    // The copy must be the stored text byte for byte, taken before the repaired record can replace
    // it.
    EXPECT_EQ(kept.empty() ? std::string() : kept.back().text, c.keptAside);
  }
}

TEST(KeptAside, EveryDamageKeepsItsCopyWithItsTimeUpToTheLastFew) {
  TestEngine te;
  const std::string key = "PLAYER_DATA.bad";
  // A copy kept by an older build as a plain text counts as the first copy.
  PlayerPrefs::SetString(key, "first damage");
  for (int i = 2; i <= 7; ++i) {
    // Moves the clock between copies, so that their times differ and the oldest can be compared
    // with the newest.
    te.Advance(1.0f);
    KeepAside(key, "damage " + std::to_string(i));
    const auto copies = KeptAside(key);
    ASSERT_EQ(copies.size(), std::min<std::size_t>(i, kKeptCopies));
    EXPECT_EQ(copies.back().text, "damage " + std::to_string(i));
    EXPECT_FALSE(copies.back().time.empty());
  }
  const auto copies = KeptAside(key);
  std::vector<std::string> texts;
  for (const auto& c : copies) texts.push_back(c.text);
  // Seven damages in all with the plain text; the last five stay, and "first damage" and "damage
  // 2" drop out from the front.
  EXPECT_EQ(texts, (std::vector<std::string>{"damage 3", "damage 4", "damage 5", "damage 6", "damage 7"}));
  EXPECT_LT(copies.front().time, copies.back().time);
}

TEST(PlatformLayer, SecondInstanceDestroysItself) {
  TestEngine te;
  auto* first = MakePlatform();
  // Ref turns false once its object is destroyed, where a raw pointer would be left dangling after
  // the frame.
  Ref<GameObject> second = MakePlatform()->gameObject();
  EXPECT_EQ(PlatformSDKs::Instance(), first);
  // The second instance goes only with this frame, but the first one is already the Instance
  // before it.
  te.Step();
  EXPECT_FALSE(second);
}
