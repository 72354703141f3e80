/*
 * Tests the equipment catalogue in two stages: the code that reads enum names, records and level
 * tables is tried on small inline samples, and then the shipped data is held to the rules the game
 * relies on. The enum numbers and names come first because records and tables are keyed by them.
 * The shipped tests share one catalogue from ShippedCatalogue::Get() and only read it. They
 * usually collect failures across all records, naming the record, and assert only where later
 * steps would have nothing to work on.
 */
#include <cmath>
#include <map>
#include <set>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "ShippedCatalogue.h"
#include "engine/core/Debug.h"
#include "game/shell/profile/EquipmentEnums.h"
#include "game/catalogue/EquipmentPassport.h"
#include "game/catalogue/ParamsTables.h"

namespace {

using json = nlohmann::json;

// An unknown name is recorded as a failure but does not stop the caller, so one run can report
// several bad names.
EquipmentType Type(std::string_view name) {
  EquipmentType t = EquipmentType::None;
  EXPECT_TRUE(TryParse(name, t)) << name;
  return t;
}

// Walks the member table of one enum and checks both directions: value to name, and name back to
// value.
template <typename E>
void ExpectNamesRoundTrip() {
  std::set<std::string_view> names;
  for (const auto& [value, name] : AllMembers<E>()) {
    // Two members with one name could not both be read back, so duplicates are reported on their
    // own.
    EXPECT_TRUE(names.insert(name).second) << "duplicate name " << name;
    EXPECT_EQ(ToString(value), name);
    E parsed{};
    // Asserting here leaves only this function; the other enums of the test are still checked.
    ASSERT_TRUE(TryParse(name, parsed)) << name;
    EXPECT_EQ(parsed, value);
  }
}

// The two lists are paired by position but may differ in length, which some tests need. Each call
// makes new lists, so records built here share nothing until they are cloned.
EquipmentPassport WithParams(std::vector<EquipmentParams> keys, std::vector<float> values) {
  EquipmentPassport p;
  p.equipmentParams = std::make_shared<std::vector<EquipmentParams>>(std::move(keys));
  p.equipmentParamFloats = std::make_shared<std::vector<float>>(std::move(values));
  return p;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Enumerations: their numbers are save and data keys.

TEST(EquipmentEnums, ValuesAreTheStoredNumbers) {
  struct Case {
    int actual;
    int expected;
    const char* what;
  };
  // Stored data refers to members by these numbers, so inserting or reordering a member breaks it.
  // The chosen members lie far enough along to reveal a shift before them.
  const Case cases[] = {
      {static_cast<int>(EquipmentCategory::Pearls), 18, "Pearls"},
      {static_cast<int>(EquipmentCategory::Arrows), 16, "Arrows"},
      {static_cast<int>(EquipmentParams::shootingLenght), 1, "shootingLenght"},
      {static_cast<int>(EquipmentParams::runSpeed), 19, "runSpeed"},
      {static_cast<int>(EquipmentState::PutOff), 2, "PutOff"},
      {static_cast<int>(SpecialOffer::best_offer), 256, "best_offer"},
      {static_cast<int>(ParamType::minLevel), 4, "minLevel"},
      {static_cast<int>(EquipmentType::ThingsContainer), 58, "ThingsContainer"},
      {static_cast<int>(EquipmentType::NPCdiver9), 78, "NPCdiver9"},
      {static_cast<int>(EquipmentType::Pearl1), 110, "Pearl1"},
      {static_cast<int>(EquipmentType::Carp2), 168, "Carp2"},
      {static_cast<int>(EquipmentType::Octopus), 169, "Octopus"},
      {static_cast<int>(EquipmentType::Cobia2), 196, "Cobia2"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
  // Each count is one more than the highest number checked above (196, 18 and 19), as it must be
  // if the values run from 0 without gaps.
  EXPECT_EQ(AllMembers<EquipmentType>().size(), 197u);
  EXPECT_EQ(AllMembers<EquipmentCategory>().size(), 19u);
  EXPECT_EQ(AllMembers<EquipmentParams>().size(), 20u);
}

TEST(EquipmentEnums, EveryNameReadsBackToItsValue) {
  ExpectNamesRoundTrip<EquipmentCategory>();
  ExpectNamesRoundTrip<EquipmentParams>();
  ExpectNamesRoundTrip<EquipmentState>();
  ExpectNamesRoundTrip<SpecialOffer>();
  ExpectNamesRoundTrip<ParamType>();
  ExpectNamesRoundTrip<EquipmentType>();
}

TEST(EquipmentEnums, ParsingIsExactAndNumbersNeedAMember) {
  // Set to a known value first, so the check after the three refusals shows that a failed parse
  // leaves its output alone.
  EquipmentParams p = EquipmentParams::oxygen;
  EXPECT_FALSE(TryParse("shootingLength", p));  // the stored key keeps its misspelling
  EXPECT_FALSE(TryParse("Oxygen", p));
  EXPECT_FALSE(TryParse("", p));
  EXPECT_EQ(p, EquipmentParams::oxygen);

  ParamType column = ParamType::startVal;
  EXPECT_TRUE(TryParseNameOrNumber("3", column));
  EXPECT_EQ(column, ParamType::pearlPrice);
  // The number must belong to a member, and the whole text must be the number. 5 is past minLevel
  // at 4, and "2x" has something left over.
  EXPECT_FALSE(TryParseNameOrNumber("5", column));
  EXPECT_FALSE(TryParseNameOrNumber("-1", column));
  EXPECT_FALSE(TryParseNameOrNumber("2x", column));
  EXPECT_EQ(column, ParamType::pearlPrice);
}

TEST(EquipmentEnums, OfferFlagsCombineAndNoneIsNoFlag) {
  const SpecialOffer flags = SpecialOffer::cool | SpecialOffer::limited;
  // The two flags add up to 64 + 4.
  EXPECT_EQ(static_cast<int>(flags), 68);
  EXPECT_TRUE(HasFlag(flags, SpecialOffer::limited));
  EXPECT_FALSE(HasFlag(flags, SpecialOffer::popular));
  // A plain bit test against 0 would be true for any value, so asking for none has to be refused
  // explicitly.
  EXPECT_FALSE(HasFlag(flags, SpecialOffer::none));
  // A combination is not a member, so it has no name of its own.
  EXPECT_EQ(ToString(flags), "");
  for (const auto& m : AllMembers<SpecialOffer>()) {
    // No offer may use 1 or 2: these two bits stay unassigned.
    EXPECT_NE(static_cast<int>(m.value), 1);
    EXPECT_NE(static_cast<int>(m.value), 2);
  }
}

// ---------------------------------------------------------------------------------------------
// The record.

TEST(EquipmentPassport, NewRecordCombinesAndHoldsNothingElse) {
  const EquipmentPassport p;
  EXPECT_TRUE(p.canCombine);
  EXPECT_EQ(p.equipmentType, EquipmentType::None);
  EXPECT_EQ(p.goldPrice, 0);
  EXPECT_EQ(p.gO, nullptr);
  // The parameter lists do not exist until something needs them. Reading must cope with null, as
  // the next line shows.
  EXPECT_EQ(p.equipmentParams, nullptr);
  EXPECT_TRUE(p.floatParams().empty());
  EXPECT_EQ(p.eqSer, EqPassSerializable{});
}

TEST(EquipmentPassport, CloneHasItsOwnStateButSharesTheParameterLists) {
  EquipmentPassport record = WithParams({EquipmentParams::oxygen}, {0.5f});
  record.equipmentType = EquipmentType::WetSuit2;
  record.iconPath = "Icons/WetSuits/WetSuit2";
  record.eqSer.amount = 3;

  // Two clones are made so that a change through one can be looked for both in the source record
  // and in the other copy.
  EquipmentPassport clone = record.Clone();
  EquipmentPassport second = record.Clone();
  // The state is held by value, so these three writes stay in this clone.
  clone.eqSer.amount = 7;
  clone.eqSer.parentStr = "pocket-id";
  clone.eqSer.state = EquipmentState::PutOn;
  EXPECT_EQ(record.eqSer.amount, 3);
  EXPECT_TRUE(record.eqSer.parentStr.empty());
  EXPECT_EQ(record.eqSer.state, EquipmentState::None);
  EXPECT_EQ(clone.iconPath, record.iconPath);

  // The parameters are held through shared pointers, so this write reaches the source record and
  // every clone of it. To change one item alone, change its state instead. The key is new here, so
  // the shared lists also grow.
  clone.SetParam(EquipmentParams::speed, 0.1f);
  EXPECT_EQ(record.GetParam(EquipmentParams::speed), 0.1f);
  EXPECT_EQ(second.GetParam(EquipmentParams::speed), 0.1f);
  EXPECT_EQ(record.equipmentParams.get(), second.equipmentParams.get());
}

TEST(EquipmentPassport, FloatParamsPairsTheListsAsFarAsBothReach) {
  struct Case {
    const char* what;
    EquipmentPassport record;
    std::map<EquipmentParams, float> expected;
  };
  using P = EquipmentParams;
  // Keys and values are paired by index up to the end of the shorter list; the surplus is ignored.
  // When a key is repeated, the first value wins.
  const Case cases[] = {
      {"three keys, two values", WithParams({P::oxygen, P::speed, P::stealth}, {0.2f, 0.3f}),
       {{P::oxygen, 0.2f}, {P::speed, 0.3f}}},
      {"one key, two values", WithParams({P::damage}, {30.0f, 40.0f}), {{P::damage, 30.0f}}},
      {"both empty", WithParams({}, {}), {}},
      {"a key twice keeps the first", WithParams({P::oxygen, P::oxygen}, {0.1f, 0.9f}), {{P::oxygen, 0.1f}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.record.floatParams(), c.expected) << c.what;
    for (const auto& [key, value] : c.expected) EXPECT_EQ(c.record.GetParam(key), value) << c.what;
  }
  // The map is built as a copy, so adding to it does not reach the record.
  auto dict = cases[0].record.floatParams();
  dict[P::health] = 5;
  EXPECT_FALSE(cases[0].record.HasParam(P::health));
}

TEST(EquipmentPassport, TextKeysFollowTheTypeAlone) {
  EquipmentPassport p;
  p.equipmentType = EquipmentType::Speargun2;
  // The title key is the type's name in lower case throughout, while the description key keeps the
  // capitals and adds a suffix.
  EXPECT_EQ(p.TitleKey(), "speargun2");
  EXPECT_EQ(p.DescriptionKey(), "Speargun2_desc");
  p.equipmentType = EquipmentType::NPCdiver;
  EXPECT_EQ(p.TitleKey(), "npcdiver");
}

TEST(EquipmentPassport, SetDictionaryFloatNeedsANameAfterTheFirstCharacterAndANumber) {
  struct Case {
    const char* key;
    const char* value;
    std::map<EquipmentParams, float> expected;
  };
  using P = EquipmentParams;
  // The first character is dropped whatever it is, and the rest must match a parameter exactly. So
  // "xspeed" sets speed, while "oxygen" becomes "xygen" and matches nothing. A value that is not a
  // number changes nothing either.
  const Case cases[] = {
      {"_oxygen", "0.25", {{P::oxygen, 0.25f}, {P::speed, 1.0f}}},
      {"xspeed", "2", {{P::speed, 2.0f}}},
      {"oxygen", "0.25", {{P::speed, 1.0f}}},
      {"_Oxygen", "0.25", {{P::speed, 1.0f}}},
      {"_oxygen", "a lot", {{P::speed, 1.0f}}},
      {"_oxygen", "", {{P::speed, 1.0f}}},
      {"", "1", {{P::speed, 1.0f}}},
  };
  for (const auto& c : cases) {
    // Each case starts with speed at 1, which shows both that a refused call leaves the record
    // alone and that an accepted one overwrites instead of adding a second entry.
    EquipmentPassport p = WithParams({P::speed}, {1.0f});
    p.SetDictionaryFloat(c.key, c.value);
    EXPECT_EQ(p.floatParams(), c.expected) << c.key << " = " << c.value;
  }
  // A record without lists gets both of them on its first successful call.
  EquipmentPassport fresh;
  fresh.SetDictionaryFloat("_damage", "12.5");
  ASSERT_NE(fresh.equipmentParams, nullptr);
  EXPECT_EQ(fresh.GetParam(P::damage), 12.5f);
}

TEST(EquipmentPassport, SetIntAttributeSetsTheRecordThenItsStateAndLogsTheRest) {
  Debug::LogCapture log;
  EquipmentPassport p;
  // The type is set because the log line for an unknown field names it.
  p.equipmentType = EquipmentType::Speargun2;
  p.SetIntAttribute("goldPrice", std::int32_t{250});
  p.SetIntAttribute("priceUSD", 1.5f);
  p.SetIntAttribute("num", std::int32_t{4});  // the record's own num, not the state's
  // The record has no such field of its own, so the value goes on to its state.
  p.SetIntAttribute("playerName", std::string("Mira"));
  p.SetIntAttribute("capacity", std::int32_t{12});
  p.SetIntAttribute("goldPrice", std::string("free"));  // a kind that does not fit changes nothing
  // A value that holds nothing counts as a kind that does not fit.
  p.SetIntAttribute("healthAmount", AttributeValue{});
  p.SetIntAttribute("foo", std::int32_t{1});
  EXPECT_EQ(p.goldPrice, 250);
  EXPECT_EQ(p.priceUSD, 1.5f);
  EXPECT_EQ(p.num, 4);
  EXPECT_EQ(p.eqSer.num, 0);
  EXPECT_EQ(p.eqSer.playerName, "Mira");
  EXPECT_EQ(p.eqSer.capacity, 12);
  EXPECT_EQ(p.eqSer.healthAmount, 0);
  EXPECT_TRUE(log.Contains("Can't find field foo for Speargun2", Debug::LogType::Log));
  // Only the unknown name is logged. The two values of the wrong kind are dropped without a line.
  EXPECT_EQ(log.entries().size(), 1u);
}

TEST(EquipmentPassport, RecordSurvivesItsDataForm) {
  EquipmentPassport p = WithParams({EquipmentParams::locationId, EquipmentParams::radiusId}, {3, 1});
  p.equipmentCategory = EquipmentCategory::Fishes;
  p.equipmentType = EquipmentType::Pike2;
  p.iconPath = "Icons/Fishes/Pike2";
  p.prefabPath = "Fish/Pike2";
  p.goldPrice = 26;
  p.priceUSD = 0.99f;
  p.special_offer = SpecialOffer::popular | SpecialOffer::crown;
  p.canCombine = false;
  p.hideInShop = true;
  p.eqSer.healthAmount = 66;
  p.eqSer.pos = {1, 2, 3};

  // Goes through text and back, as a file would, instead of handing over the JSON object in
  // memory.
  auto read = EquipmentPassport::FromJson(json::parse(p.ToJson().dump()));
  ASSERT_TRUE(read) << read.error();
  const EquipmentPassport& back = *read;
  EXPECT_EQ(back.ToJson(), p.ToJson());
  // Equal JSON would not reveal a field that ToJson leaves out, so the parameters, offers and
  // state are also compared directly.
  EXPECT_EQ(back.floatParams(), p.floatParams());
  EXPECT_EQ(back.special_offer, p.special_offer);
  EXPECT_EQ(back.eqSer, p.eqSer);
}

TEST(EquipmentPassport, MalformedRecordsAreRefusedWithTheirReason) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // Reading is strict: unknown names and keys, wrong kinds, numbers without a member and lists of
  // different lengths are all refused. Type 197 is the first number past the last member, and a
  // position must be an object with x, y and z, not an array. Each reason is a fragment that the
  // error text must contain.
  const Case cases[] = {
      {R"({"equipmentType": "Carp3"})", "Carp3"},
      {R"({"equipmentType": 197})", "equipmentType"},
      {R"({"goldPrice": "10"})", "goldPrice"},
      {R"({"gold": 10})", "gold"},
      {R"({"equipmentParams": ["oxygen"], "equipmentParamFloats": []})", "1 parameter keys but 0 values"},
      {R"({"equipmentParams": ["shootingLength"], "equipmentParamFloats": [1]})", "shootingLength"},
      {R"({"special_offer": ["cool", "shiny"]})", "shiny"},
      {R"({"eqSer": {"state": "Worn"}})", "Worn"},
      {R"({"eqSer": {"pos": [1, 2, 3]}})", "pos"},
  };
  for (const auto& c : cases) {
    auto read = EquipmentPassport::FromJson(json::parse(c.text));
    EXPECT_FALSE(read) << c.text;
    EXPECT_NE(read.error().find(c.reason), std::string::npos) << c.text << " gave: " << read.error();
  }
}

TEST(EqPassSerializable, SavedFormKeepsDeclarationOrderAndNumbers) {
  EqPassSerializable s;
  s.id = "0f8fad5b-d9cb-469f-a165-70867728950e";
  s.state = EquipmentState::PutOn;
  s.rot = {0, 90, 0};
  // The JSON keeps the order in which keys were added, so the order can be compared below.
  const auto j = s.ToJson();
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  // Adding, renaming or moving a saved field changes this list and has to be done here as well.
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "healthAmount", "maxHealth", "order", "num", "playerName",
                                            "prefabName", "amount", "parentStr", "capacity", "state",
                                            "playerRating", "isActive", "isDead", "isLocked", "pos", "rot"}));
  // Within the saved state the enum is written as its number, not its name.
  EXPECT_EQ(j["state"], 1);
  EXPECT_EQ(j["rot"].dump(), R"({"x":0.0,"y":90.0,"z":0.0})");

  auto back = EqPassSerializable::FromJson(json::parse(j.dump()));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, s);
  // A save may leave fields out; those keep their defaults.
  back = EqPassSerializable::FromJson(json::parse(R"({"amount": 2})"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->amount, 2);
  EXPECT_TRUE(back->id.empty());
}

// ---------------------------------------------------------------------------------------------
// Level tables.

TEST(ParamsTables, GetParamGivesZeroForAnythingMissing) {
  ParamsData t;
  // The third row holds only a start value of 0. It ends the table and is not a level to be
  // reached, which the checks on the highest level below depend on.
  ASSERT_TRUE(LoadParamsFromJson(R"({"paramDictionary": {"oxygen": [
      {"startVal": 40, "nextVal": 50, "goldPrice": 100},
      {"startVal": 50, "nextVal": 70, "goldPrice": 200, "pearlPrice": 1},
      {"startVal": 0}]}})",
                                 "paramsData", t));
  struct Case {
    EquipmentParams key;
    ParamType column;
    int level;
    float expected;
  };
  using P = EquipmentParams;
  using C = ParamType;
  // After two plain hits come the misses: a column absent from its row, a level past the last row,
  // a negative level and a parameter with no table. Each gives 0, so a caller cannot tell a
  // missing price from a price of 0.
  const Case cases[] = {
      {P::oxygen, C::startVal, 0, 40}, {P::oxygen, C::goldPrice, 1, 200}, {P::oxygen, C::pearlPrice, 0, 0},
      {P::oxygen, C::startVal, 3, 0},  {P::oxygen, C::startVal, -1, 0},  {P::speed, C::startVal, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(t.GetParam(c.key, c.column, c.level), c.expected)
        << ToString(c.key) << " " << ToString(c.column) << " at " << c.level;

  // The upgrade row shows the value now and the value after one more level.
  const auto up = t.UpgradeFrom(P::oxygen, 0);
  EXPECT_EQ(up.value, 40);
  EXPECT_EQ(up.nextValue, 50);
  EXPECT_EQ(up.goldPrice, 100);
  // There are three rows, but the highest level is 1, so upgrading is possible from 0 and refused
  // from 1. Level 2 counts as the end.
  EXPECT_EQ(t.MaxLevel(P::oxygen), 1);
  EXPECT_TRUE(t.CanUpgrade(P::oxygen, 0));
  EXPECT_FALSE(t.CanUpgrade(P::oxygen, 1));
  EXPECT_TRUE(t.IsEnd(P::oxygen, 2));
  EXPECT_FALSE(t.IsEnd(P::oxygen, 0));
  // A parameter without rows reports -1, which keeps it apart from one whose only level is 0.
  EXPECT_EQ(t.MaxLevel(P::speed), -1);
}

TEST(ParamsTables, ABadColumnIsSkippedWithOneLineAndTheRestLoads) {
  Debug::LogCapture log;
  ParamsData t;
  // One row with a good column, an unknown one and one given by number: 2 is goldPrice.
  ASSERT_TRUE(LoadParamsFromJson(R"({"paramDictionary": {"speed": [{"startVal": 4, "foo": 9, "2": 150}]}})",
                                 "paramsData", t));
  EXPECT_TRUE(log.Contains("Не удалось преобразовать foo в ParamType", Debug::LogType::Error));
  EXPECT_EQ(log.Count(Debug::LogType::Error), 1);
  EXPECT_EQ(t.GetParam(EquipmentParams::speed, ParamType::startVal, 0), 4);
  EXPECT_EQ(t.GetParam(EquipmentParams::speed, ParamType::goldPrice, 0), 150);
  // The skipped column leaves no empty entry behind in the row.
  EXPECT_EQ(t.Find(EquipmentParams::speed)->front().size(), 2u);

  // In the gun table the rows belong to equipment types and the columns are parameters, so the log
  // names a different enum for a bad column.
  SpeargunsData guns;
  ASSERT_TRUE(LoadParamsFromJson(R"({"paramDictionary": {"Speargun1": [{"damage": 20, "range": 9}]}})",
                                 "SpeargunsData", guns));
  EXPECT_TRUE(log.Contains("Не удалось преобразовать range в EquipmentParams", Debug::LogType::Error));
}

TEST(ParamsTables, TableWideFailuresWriteOneLineAndKeepTheTable) {
  struct Case {
    // No value stands for a file that was not found, as opposed to a file with bad content.
    std::optional<std::string_view> text;
    const char* line;  // empty: no line at all
  };
  const Case cases[] = {
      {std::nullopt, "Файл SpeargunsData.json не найден в папке Resources."},
      {"{not json", "Ошибка при загрузке файла SpeargunsData: "},
      {R"({"paramDictionary": {"Speargun9": []}})", "Ошибка при загрузке файла SpeargunsData: 'Speargun9'"},
      {R"({"paramDictionary": {"Speargun1": null}})", "Ошибка при загрузке файла SpeargunsData: "},
      {R"({"paramDictionary": null})", "Ошибка при загрузке файла SpeargunsData: "},
      // A value no float can hold fails the table in our own words, after the given opening.
      {R"({"paramDictionary": {"Speargun1": [{"damage": 1e300}]}})",
       "Ошибка при загрузке файла SpeargunsData: damage of Speargun1 is beyond the float range"},
      {"null", ""},
  };
  for (const auto& c : cases) {
    Debug::LogCapture log;
    SpeargunsData t;
    // None of the texts mentions this gun, so its row survives only if a failed load leaves the
    // whole table as it was.
    t.paramDictionary[EquipmentType::Speargun2] = {{{EquipmentParams::damage, 1.0f}}};
    EXPECT_FALSE(LoadParamsFromJson(c.text, "SpeargunsData", t)) << c.line;
    EXPECT_EQ(t.Get(EquipmentType::Speargun2, EquipmentParams::damage, 0), 1.0f) << c.line;
    // A document that is just null also fails to load, but without a line in the log.
    if (std::string_view(c.line).empty()) {
      EXPECT_TRUE(log.entries().empty());
    } else {
      ASSERT_EQ(log.entries().size(), 1u) << c.line;
      // Compares only the beginning, because the parser's own words may follow it.
      EXPECT_EQ(log.entries()[0].message.rfind(c.line, 0), 0u) << log.entries()[0].message;
    }
  }
}

TEST(ParamsTables, SpeargunOffersTheNextRowUntilTheLast) {
  SpeargunsData t;
  ASSERT_TRUE(LoadParamsFromJson(
      R"({"paramDictionary": {"Speargun1": [{"damage": 20}, {"damage": 30}, {"damage": 45}], "Speargun2": [{"damage": 50}]}})",
      "SpeargunsData", t));
  struct Case {
    EquipmentType gun;
    int level;
    bool owned;
    int offered;
    bool atMax;
  };
  // A gun not yet owned is offered at row 0, which is its purchase. An owned gun is offered the
  // next row, capped at the last: with three rows, level 1 offers 2 and level 2 still offers 2.
  // With one row the gun is at its maximum from the start.
  const Case cases[] = {
      {EquipmentType::Speargun1, 0, false, 0, false}, {EquipmentType::Speargun1, 0, true, 1, false},
      {EquipmentType::Speargun1, 1, true, 2, false},  {EquipmentType::Speargun1, 2, true, 2, true},
      {EquipmentType::Speargun2, 0, true, 0, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(t.OfferedLevel(c.gun, c.level, c.owned), c.offered) << ToString(c.gun) << " " << c.level;
    EXPECT_EQ(t.IsAtMaxLevel(c.gun, c.level), c.atMax) << ToString(c.gun) << " " << c.level;
  }
}

TEST(ShippedTables, MatchTheWorkedExamples) {
  const auto& c = ShippedCatalogue::Get();
  // Oxygen level 2 stands at 100 s (a wetsuit of 0.5 and a mask of 0.2 make it 180 s).
  EXPECT_EQ(c.params.GetParam(EquipmentParams::oxygen, ParamType::startVal, 2), 100);
  // The bonuses multiply and are not added together: 100 x 1.5 x 1.2 = 180, where a sum of 0.7
  // would give 170.
  EXPECT_FLOAT_EQ(c.params.GetParam(EquipmentParams::oxygen, ParamType::startVal, 2) * 1.5f * 1.2f, 180);
  // The starter gun at its first upgrade deals 30.
  EXPECT_EQ(c.guns.Get(EquipmentType::Speargun1, EquipmentParams::damage, 1), 30);
}

TEST(ShippedTables, EveryDiverParameterHasAValueAndUpgradesThatMakeSense) {
  const auto& c = ShippedCatalogue::Get();
  using P = EquipmentParams;
  for (P key : {P::oxygen, P::speed, P::health, P::income, P::damage, P::shootingLenght, P::shootingRadius,
                P::reloadingTime, P::stealth}) {
    SCOPED_TRACE(std::string(ToString(key)));
    // A missing table gives -1 here; without any level the checks below would have nothing to
    // read.
    ASSERT_GE(c.params.MaxLevel(key), 0);
    EXPECT_GT(c.params.GetParam(key, ParamType::startVal, 0), 0);
    // Stops before the highest level, which has no upgrade of its own.
    for (int level = 0; level < c.params.MaxLevel(key); ++level) {
      const auto up = c.params.UpgradeFrom(key, level);
      // The value promised for an upgrade and the value in force after it must agree, or the
      // player would be shown one number and get another.
      EXPECT_EQ(up.nextValue, c.params.GetParam(key, ParamType::startVal, level + 1)) << level;
      // Reloading gets faster, everything else grows; the one free step is income's first.
      if (key == P::reloadingTime) {
        EXPECT_LT(up.nextValue, up.value) << level;
      } else {
        // Growing values may stay level for a step, while reloading has to get strictly shorter
        // each time.
        EXPECT_GE(up.nextValue, up.value) << level;
      }
      // Every other step must cost gold, because a missing price reads as 0 and would make the
      // upgrade free.
      if (!(key == P::income && level == 0)) {
        EXPECT_GT(up.goldPrice, 0) << level;
      }
    }
  }
  // Selling reads income at level 1 for a profile without an income level: it must be the base.
  EXPECT_EQ(c.params.GetParam(P::income, ParamType::startVal, 1),
            c.params.GetParam(P::income, ParamType::startVal, 0));
}

TEST(ShippedTables, EveryGunHasRowsTheShopCanRead) {
  const auto& c = ShippedCatalogue::Get();
  // The guns are found by name, Speargun1 to Speargun8, so a renamed or missing type fails in
  // Type.
  for (int g = 1; g <= 8; ++g) {
    const EquipmentType gun = Type(fmt::format("Speargun{}", g));
    SCOPED_TRACE(std::string(ToString(gun)));
    // A gun with a single row could never be bought.
    ASSERT_GE(c.guns.LevelCount(gun), 2);
    for (int level = 0; level < c.guns.LevelCount(gun); ++level) {
      const auto* row = c.guns.RowAt(gun, level);
      // Get returns a plain number for a missing column, so presence has to be checked on the row
      // itself.
      for (auto key : {EquipmentParams::damage, EquipmentParams::shootingLenght, EquipmentParams::shootingRadius,
                       EquipmentParams::goldPrice, EquipmentParams::pearlPrice, EquipmentParams::minLevel})
        EXPECT_TRUE(row->contains(key)) << level << " lacks " << ToString(key);
      // The first row has no row before it to compare with. Damage must rise at each level, while
      // the required player level may stay the same.
      if (level > 0) {
        EXPECT_GT(row->at(EquipmentParams::damage), c.guns.Get(gun, EquipmentParams::damage, level - 1));
        EXPECT_GE(row->at(EquipmentParams::minLevel), c.guns.Get(gun, EquipmentParams::minLevel, level - 1));
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The shipped catalogue.

namespace {

// What the game creates, sells, spawns or shows, with the category each record must carry.
std::map<EquipmentType, EquipmentCategory> ExpectedTypes() {
  std::map<EquipmentType, EquipmentCategory> expected;
  // Names go through Type, so a misspelt one fails the test. Assigning to an existing key replaces
  // it silently, which is why the caller also checks the total.
  auto add = [&](std::string_view name, EquipmentCategory category) { expected[Type(name)] = category; };
  // Both ends are included: "Fins", 1, 6 adds Fins1 to Fins6.
  auto range = [&](std::string_view prefix, int first, int last, EquipmentCategory category) {
    for (int i = first; i <= last; ++i) add(fmt::format("{}{}", prefix, i), category);
  };
  using C = EquipmentCategory;
  for (auto name : {"Person", "Pocket", "BackPack", "Hand"}) add(name, C::Person);
  for (auto name : {"Scene", "Box", "FishStore", "EquipStore", "Location", "ThingsContainer"}) add(name, C::Containers);
  range("WetSuit", 1, 9, C::WetSuits);
  add("NakedBody", C::WetSuits);
  range("Fins", 1, 6, C::Fins);
  range("Mask", 1, 16, C::Masks);
  range("Aqualung", 1, 11, C::Aqualungs);
  range("Speargun", 1, 8, C::Spearguns);
  range("Arrow", 1, 8, C::Arrows);
  // Fish are listed by number, since their names form no numbered run. The three ranges hold 16, 8
  // and 45 types, 69 in all.
  for (int v = 11; v <= 26; ++v) expected[static_cast<EquipmentType>(v)] = C::Fishes;
  for (int v = 113; v <= 120; ++v) expected[static_cast<EquipmentType>(v)] = C::Fishes;
  for (int v = 152; v <= 196; ++v) expected[static_cast<EquipmentType>(v)] = C::Fishes;
  add("NPCdiver", C::NPC);
  // The first rival has no number in its name, so the run starts at 2.
  range("NPCdiver", 2, 9, C::NPC);
  range("Location", 1, 12, C::Locations);
  add("Energy", C::Loot);
  for (auto name : {"noads", "gas500", "gas2000", "SkipRewarded"}) add(name, C::InApps);
  range("Gems", 1, 6, C::Gems);
  range("Gold", 1, 6, C::Golds);
  range("Pearl", 1, 3, C::Pearls);
  for (auto name : {"OfferDiamond1k", "OfferGold120k", "OfferGold20k"}) add(name, C::Offers);
  return expected;
}

// Groups the fish by their zero-based lake number. The pointers lead into the catalogue's records,
// so the result must not outlive it.
std::vector<std::vector<const EquipmentPassport*>> FishByLake(const ShippedCatalogue& c) {
  std::vector<std::vector<const EquipmentPassport*>> lakes(12);
  for (const auto* fish : c.OfCategory(EquipmentCategory::Fishes)) {
    // A fish without the parameter gets -1 and falls into the failure branch instead of ending up
    // in lake 0.
    const int lake = static_cast<int>(fish->GetParamOr(EquipmentParams::locationId, -1));
    if (lake >= 0 && lake < 12) {
      lakes[static_cast<std::size_t>(lake)].push_back(fish);
    } else {
      // The stray fish is reported and left out, and the remaining ones are still sorted.
      ADD_FAILURE() << ToString(fish->equipmentType) << " lives in no lake";
    }
  }
  return lakes;
}

}  // namespace

TEST(ShippedCatalogue, EveryTypeTheGameUsesHasExactlyOneRecordOfItsCategory) {
  const auto& c = ShippedCatalogue::Get();
  const auto expected = ExpectedTypes();
  // One term for each group added in ExpectedTypes, 182 in total. A type listed twice there, or a
  // group that gains a member, shows up here.
  EXPECT_EQ(expected.size(), 10u + 10 + 6 + 16 + 11 + 8 + 8 + 69 + 9 + 12 + 1 + 4 + 6 + 6 + 3 + 3);
  std::map<EquipmentType, int> seen;
  for (const auto& r : c.records) {
    // Counted before the lookup, so a type with two records reaches 2 and fails the check after
    // the loop.
    ++seen[r.equipmentType];
    auto it = expected.find(r.equipmentType);
    if (it == expected.end()) {
      ADD_FAILURE() << "unexpected record " << ToString(r.equipmentType);
      // There is no expected category to compare with, so the rest of the pass is skipped.
      continue;
    }
    EXPECT_EQ(r.equipmentCategory, it->second) << ToString(r.equipmentType);
  }
  // Looking up a type that was not seen creates it with a count of 0, so missing and repeated
  // records fail the same check.
  for (const auto& [type, category] : expected) EXPECT_EQ(seen[type], 1) << ToString(type);
  // Goes by index because origin runs parallel to the records. A file lies in the Offers folder
  // exactly when its record is an offer.
  for (std::size_t i = 0; i < c.records.size(); ++i) {
    const bool offer = c.records[i].equipmentCategory == EquipmentCategory::Offers;
    EXPECT_EQ(c.origin[i].parent_path().filename() == "Offers", offer) << ToString(c.records[i].equipmentType);
  }
}

TEST(ShippedCatalogue, RecordsNameTheirPicturesAndTemplatesByResourcePath) {
  const auto& c = ShippedCatalogue::Get();
  for (const auto& r : c.records) {
    const std::string type(ToString(r.equipmentType));
    // The path follows from the category and the type: a Mask3 in Masks needs "Icons/Masks/Mask3".
    EXPECT_EQ(r.iconPath, fmt::format("Icons/{}/{}", ToString(r.equipmentCategory), type));
    EXPECT_TRUE(r.eqSer.id.empty()) << type;
    // Template folders are spelled out because they do not all match the category's name: Fishes
    // live in "Fish". Categories not listed here have no rule for their template path.
    const std::map<EquipmentCategory, std::string> folders = {
        {EquipmentCategory::Fishes, "Fish"},       {EquipmentCategory::Spearguns, "Spearguns"},
        {EquipmentCategory::NPC, "NPC"},           {EquipmentCategory::Arrows, "Arrows"},
        {EquipmentCategory::Masks, "Masks"},       {EquipmentCategory::Fins, "Fins"},
        {EquipmentCategory::Aqualungs, "Aqualungs"}};
    if (auto it = folders.find(r.equipmentCategory); it != folders.end()) {
      EXPECT_EQ(r.prefabPath, it->second + "/" + type);
    }
    if (r.equipmentCategory == EquipmentCategory::Spearguns) {
      EXPECT_FALSE(r.effectPath.empty()) << type;
    }
  }
}

TEST(ShippedCatalogue, NoRecordGivesAParameterTwoValues) {
  const auto& c = ShippedCatalogue::Get();
  for (const auto& r : c.records) {
    // Records without parameters are allowed and have nothing to compare.
    if (!r.equipmentParams) continue;
    std::set<EquipmentParams> keys(r.equipmentParams->begin(), r.equipmentParams->end());
    // The set drops repeats, so a smaller size means a key was given twice. Reading such a record
    // would use the first value and hide the second.
    EXPECT_EQ(keys.size(), r.equipmentParams->size()) << ToString(r.equipmentType);
    // Pairing stops at the shorter list, so unequal lengths would lose entries without a message.
    EXPECT_EQ(r.equipmentParams->size(), r.equipmentParamFloats->size()) << ToString(r.equipmentType);
  }
}

TEST(ShippedCatalogue, EveryLakesFishCoverEveryRingUpToTheHighest) {
  const auto& c = ShippedCatalogue::Get();
  const auto lakes = FishByLake(c);
  for (std::size_t lake = 0; lake < lakes.size(); ++lake) {
    SCOPED_TRACE(fmt::format("lake {}", lake));
    ASSERT_FALSE(lakes[lake].empty());
    std::set<int> rings;
    for (const auto* fish : lakes[lake]) {
      // A missing ring reads as -1 and ends the test here, since the checks on the whole set would
      // make no sense with it.
      const float ring = fish->GetParamOr(EquipmentParams::radiusId, -1);
      ASSERT_GE(ring, 0) << ToString(fish->equipmentType);
      // Rings are stored as floats. A fraction would be cut off by the cast below and pass for a
      // valid ring.
      EXPECT_EQ(ring, std::floor(ring)) << ToString(fish->equipmentType);
      rings.insert(static_cast<int>(ring));
    }
    // The three opening rings are always filled, and a replacement can ask for any ring up to the last.
    EXPECT_GE(*rings.rbegin(), 2);
    // Distinct whole numbers from 0 up leave no gap exactly when their count is the highest plus
    // one. Rings 0, 1, 2, 3 give 4 = 3 + 1, while 0, 1, 3 give 3 against 4.
    EXPECT_EQ(static_cast<int>(rings.size()), *rings.rbegin() + 1);
  }
  // The first lake's milestones count to eight kinds.
  EXPECT_EQ(lakes[0].size(), 8u);
}

TEST(ShippedCatalogue, EveryFishCarriesWhatTheWorldReads) {
  const auto& c = ShippedCatalogue::Get();
  const auto lakes = FishByLake(c);
  int bosses = 0;
  for (const auto& kinds : lakes) {
    // The highest ring of the lake is found in a pass of its own, because a boss may come before
    // the fish that sets it.
    int outerRing = 0;
    for (const auto* fish : kinds)
      outerRing = std::max(outerRing, static_cast<int>(fish->GetParamOr(EquipmentParams::radiusId, 0)));
    for (const auto* fish : kinds) {
      const std::string type(ToString(fish->equipmentType));
      for (auto key : {EquipmentParams::nearAlertDist, EquipmentParams::predatorType, EquipmentParams::fishWeight,
                       EquipmentParams::experience, EquipmentParams::fishSpeed, EquipmentParams::runSpeed})
        EXPECT_TRUE(fish->HasParam(key)) << type << " lacks " << ToString(key);
      // The default of -1 makes a missing kind fail the range check that follows.
      const int predator = static_cast<int>(fish->GetParamOr(EquipmentParams::predatorType, -1));
      EXPECT_TRUE(predator >= 0 && predator <= 3) << type;
      if (predator > 0) {
        EXPECT_GT(fish->GetParamOr(EquipmentParams::damage, 0), 0) << type;
      }
      // The flag and the parameter say the same thing in two places and must not drift apart.
      EXPECT_EQ(fish->isEnemy, predator > 0) << type;
      // Kind 3 marks a boss, which has to live in its lake's highest ring.
      if (predator == 3) {
        ++bosses;
        EXPECT_EQ(fish->GetParamOr(EquipmentParams::radiusId, 0), outerRing) << type << " guards the outer ring";
      }
      EXPECT_GT(fish->goldPrice, 0) << type;
      EXPECT_GT(fish->eqSer.maxHealth, 0) << type;
      // A fish starts with full health, so both numbers in the record must be equal.
      EXPECT_EQ(fish->eqSer.healthAmount, fish->eqSer.maxHealth) << type;
      // The pearl price is optional, but where it is given it must be 1.
      if (fish->HasParam(EquipmentParams::pearlPrice)) {
        EXPECT_EQ(fish->GetParamOr(EquipmentParams::pearlPrice, 0), 1) << type;
      }
    }
  }
  // Counted over all lakes together; a lake need not have a boss.
  EXPECT_EQ(bosses, 5);
}

TEST(ShippedCatalogue, LakesAreNumberedInOrderAndOpenOneAfterAnother) {
  const auto& c = ShippedCatalogue::Get();
  const auto lakes = c.OfCategory(EquipmentCategory::Locations);
  ASSERT_EQ(lakes.size(), 12u);
  for (std::size_t i = 0; i < lakes.size(); ++i) {
    const auto* lake = lakes[i];
    SCOPED_TRACE(std::string(ToString(lake->equipmentType)));
    // The catalogue's own order is checked, not a sorted copy. For the first lake the type is
    // Location1, locationId is 0 and num is 1: the parameter counts from 0, the other two from 1.
    EXPECT_EQ(lake->equipmentType, Type(fmt::format("Location{}", i + 1)));
    EXPECT_EQ(lake->GetParam(EquipmentParams::locationId), static_cast<float>(i));
    EXPECT_EQ(lake->num, static_cast<int>(i) + 1);
    // Entering a lake adds a lake item each time: they stack instead of filling the pocket.
    EXPECT_FALSE(lake->canCombine);
    if (i > 0) {
      // Each lake must cost more and need a higher level than the one before, so no two can open
      // at the same step.
      EXPECT_GT(lake->goldPrice, lakes[i - 1]->goldPrice);
      EXPECT_GT(lake->GetParamOr(EquipmentParams::minLevel, 0), lakes[i - 1]->GetParamOr(EquipmentParams::minLevel, 0));
    }
  }
  // A new player has to be able to enter the first lake.
  EXPECT_EQ(lakes[0]->GetParamOr(EquipmentParams::minLevel, 0), 1);
}

TEST(ShippedCatalogue, ShopGearCanBePaidInGoldEverywhere) {
  const auto& c = ShippedCatalogue::Get();
  using C = EquipmentCategory;
  for (auto category : {C::Masks, C::Fins, C::WetSuits, C::Aqualungs, C::Spearguns}) {
    // Starts again for each category, since prices are compared only within one.
    int lastPrice = 0;
    for (const auto* r : c.OfCategory(category)) {
      const std::string type(ToString(r->equipmentType));
      // Hidden records are passed over before the price is noted, so they cannot upset the order
      // of the visible ones.
      if (r->hideInShop) continue;
      // Platforms without in-app purchases charge the gold price of a gem-priced record.
      EXPECT_GT(r->goldPrice, 0) << type;
      // Equal prices are allowed; only a drop along the catalogue's order fails.
      EXPECT_GE(r->goldPrice, lastPrice) << type << " is cheaper than the one before it";
      lastPrice = r->goldPrice;
      // Gear is owned piece by piece; only consumables and lake tickets stack.
      EXPECT_TRUE(r->canCombine) << type;
      if (category == C::Spearguns) {
        // A gun's price is stored twice, in its record and in the first row of its table. The two
        // must be changed together.
        EXPECT_EQ(r->goldPrice, c.guns.Get(r->equipmentType, EquipmentParams::goldPrice, 0)) << type;
      }
    }
  }
}

TEST(ShippedCatalogue, ContainersHaveRoomAndRivalsTheirNames) {
  const auto& c = ShippedCatalogue::Get();
  struct Case {
    const char* type;
    // A lower bound, so containers may grow without a change here.
    int minCapacity;
  };
  // The pocket holds the owned gear, the lake tickets and a whole dive's catch.
  const Case cases[] = {{"Pocket", 80}, {"BackPack", 1}, {"Person", 1}, {"Box", 1}, {"FishStore", 100}};
  for (const auto& k : cases) {
    const auto* r = c.FirstOfType(Type(k.type));
    // Ends the test for a missing container, because the next line reads through the pointer.
    ASSERT_NE(r, nullptr) << k.type;
    EXPECT_GE(r->eqSer.capacity, k.minCapacity) << k.type;
  }
  std::set<std::string> names;
  for (const auto* rival : c.OfCategory(EquipmentCategory::NPC)) {
    // Inserting fails for a name already taken, so two rivals cannot share one.
    EXPECT_TRUE(names.insert(rival->eqSer.playerName).second) << rival->eqSer.playerName;
    EXPECT_GT(rival->eqSer.playerRating, 0) << ToString(rival->equipmentType);
  }
  // These records stand for a quantity, and an amount left at 0 would give the player nothing.
  for (auto category : {EquipmentCategory::Gems, EquipmentCategory::Golds, EquipmentCategory::Pearls,
                        EquipmentCategory::Offers})
    for (const auto* r : c.OfCategory(category)) EXPECT_GT(r->eqSer.amount, 0) << ToString(r->equipmentType);
}
