#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/catalogue/OwnedItemsFormat.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

constexpr const char* kProfileKey = "PLAYER_DATA_1.0.0";
constexpr const char* kProfileBadKey = "PLAYER_DATA_1.0.0.bad";
constexpr const char* kItemsBadKey = "PlayersData.bad";

struct TempDir {
  fs::path path;
  TempDir() {
    std::string t = (fs::temp_directory_path() / "lakediver-damage-XXXXXX").string();
    path = mkdtemp(t.data());
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

/// A player's data folder, the assets the game reads and what the game wrote.
struct Player {
  TempDir dir;
  fs::path assets = LD_ASSETS_DIR;

  int Run(int frames = 60) const {
    const std::string cmd = "LD_ASSETS_DIR='" + assets.string() + "' " + LD_GAME_BINARY + " --headless --frames " +
                            std::to_string(frames) + " --data-dir '" + dir.path.string() + "' > '" +
                            (dir.path / "run.log").string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  json Prefs() const { return json::parse(std::ifstream(dir.path / "prefs.json")); }
  void SetPrefs(const json& prefs) const { std::ofstream(dir.path / "prefs.json") << prefs.dump(); }
  std::string Log() const {
    std::ostringstream s;
    s << std::ifstream(dir.path / "run.log").rdbuf();
    return s.str();
  }
  /// A copy of the shipped assets without the given catalogue files (the rest linked, not copied).
  void AssetsWithout(const std::vector<std::string>& removed) {
    const fs::path copy = dir.path / "assets";
    fs::create_directory(copy);
    for (const auto& entry : fs::directory_iterator(LD_ASSETS_DIR)) {
      if (entry.path().filename() == "Passports") fs::copy(entry.path(), copy / "Passports", fs::copy_options::recursive);
      else fs::create_symlink(entry.path(), copy / entry.path().filename());
    }
    for (const auto& f : removed) fs::remove(copy / f);
    assets = copy;
  }
};

json Profile(const json& prefs) { return json::parse(prefs["strings"][kProfileKey].get<std::string>()); }

/// The owned items as saved, by id.
/// The owned items by id. Whether an item is worn and the diver's health are left out: the diver
/// puts the starter gun in his hand at every start and the dive wears his health, which is play,
/// not damage.
std::map<std::string, json> Rows(const json& profile) {
  std::map<std::string, json> out;
  const std::string text = profile.value("PlayersData", std::string());
  if (text.empty()) return out;
  const json document = json::parse(text);
  for (json row : document["objects"]) {
    row["eqSer"].erase("state");
    row["eqSer"].erase("healthAmount");
    out[row["eqSer"]["id"].get<std::string>()] = row;
  }
  return out;
}

std::vector<std::string> KeptTexts(const json& prefs, const char* key) {
  std::vector<std::string> out;
  if (!prefs["strings"].contains(key)) return out;
  const json copies = json::parse(prefs["strings"][key].get<std::string>());
  for (const auto& copy : copies) out.push_back(copy["text"]);
  return out;
}

std::string ItemRow(EquipmentType type, const std::string& id, const std::string& parent) {
  EqPassSerializable s;
  s.id = id;
  s.parentStr = parent;
  s.isActive = true;
  std::string out;
  AppendOwnedItemRow(out, type, id, SceneNames::Level1, true, s);
  return out;
}

/// The stored profile text and the state the test starts from: an existing player with 777 gold,
/// 5 gems, 5000 experience, and a gun with an arrow inside it in the pocket.
struct Start {
  json prefs;
  json profile;
  std::vector<std::string> extraRows;
  /// The stored profile text replaced whole, when set.
  std::string profileText;
  std::string Text() const {
    if (!profileText.empty()) return profileText;
    json p = profile;
    std::string items = p["PlayersData"].get<std::string>();
    for (const auto& row : extraRows) items.insert(items.size() - 2, "," + row);
    p["PlayersData"] = items;
    return p.dump();
  }
};

}  // namespace

TEST(DamagedProfile, DamageIsKeptAsideAtItsSmallestUnitAndTheProgressStays) {
  const std::string gun = "aaaaaaaa-0000-4000-8000-000000000001";
  const std::string arrow = "aaaaaaaa-0000-4000-8000-000000000002";
  struct Case {
    const char* name;
    std::function<void(Start&, Player&)> damage;
    int gold, gems;
    /// Where the original text must end up (key, text), when it goes aside.
    const char* keptKey;
    std::function<std::vector<std::string>(const Start&)> kept;
    /// The saved items afterwards: all of them as they were, less the rows named.
    std::vector<std::string> rowsGone;
    /// A line the log must hold.
    std::string logLine;
  };
  auto original = [](const Start& s) { return std::vector<std::string>{s.Text()}; };
  auto setField = [](const char* field, json value) {
    return [=](Start& s, Player&) { s.profile[field] = value; };
  };
  const std::vector<Case> cases = {
      {"gold as text", setField("Gold", "777"), 0, 5, kProfileBadKey, original, {}, "bad fields (Gold)"},
      {"gold as a float", setField("Gold", 777.5), 0, 5, kProfileBadKey, original, {}, "bad fields (Gold)"},
      {"gold beyond 32 bits", setField("Gold", 2147483648LL), 0, 5, kProfileBadKey, original, {}, "bad fields (Gold)"},
      {"the first-start flag missing", [](Start& s, Player&) { s.profile.erase("isNotFirstStart"); }, 777, 5,
       kProfileBadKey, original, {}, "isNotFirstStart"},
      {"the first-start flag as text", setField("isNotFirstStart", "true"), 777, 5, kProfileBadKey, original, {}, ""},
      {"a record that is not JSON", [](Start& s, Player&) { s.profileText = R"({"Gold":777,"Gems":)"; }, 20, 0,
       kProfileBadKey, original, {}, "could not be read"},
      {"a second damage before the first was looked at",
       [](Start& s, Player&) {
         s.prefs["strings"][kProfileBadKey] = "the first damage";
         s.profile["Gems"] = "5";
       },
       777, 0, kProfileBadKey, [](const Start& s) { return std::vector<std::string>{"the first damage", s.Text()}; },
       {}, ""},
      {"the gun's record file missing", [](Start&, Player& p) { p.AssetsWithout({"Passports/Spearguns.json"}); }, 777,
       5, nullptr, nullptr, {}, "Passports/Spearguns.json is missing"},
      {"the person's record file missing", [](Start&, Player& p) { p.AssetsWithout({"Passports/Person.json"}); }, 777,
       5, nullptr, nullptr, {}, "Passports/Person.json is missing"},
      {"the whole assets folder missing", [](Start&, Player& p) { p.assets = p.dir.path / "no-assets"; }, 777, 5,
       nullptr, nullptr, {}, ""},
      {"an item whose type is 1e20",
       [](Start& s, Player&) { s.extraRows.push_back(R"({"equipmentType":1e20,"isPlayerOwn":true})"); }, 777, 5,
       kItemsBadKey, [](const Start&) { return std::vector<std::string>{R"({"equipmentType":1e+20,"isPlayerOwn":true})"}; },
       {}, "An owned item could not be read"},
      {"an item whose type wraps to a known one",
       [&](Start& s, Player&) {
         std::string row = ItemRow(EquipmentType::Mask1, "bbbbbbbb-0000-4000-8000-000000000003", gun);
         row.replace(row.find(std::to_string(static_cast<int>(EquipmentType::Mask1))),
                     std::to_string(static_cast<int>(EquipmentType::Mask1)).size(), "4294967303");
         s.extraRows.push_back(row);
       },
       777, 5, kItemsBadKey,
       [](const Start& s) {
         json row = json::parse(s.extraRows.back());
         return std::vector<std::string>{row.dump()};
       },
       {}, "equipmentType must be a 32-bit integer"},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player player;
    ASSERT_EQ(player.Run(), 0);  // a first start makes the profile, the diver and his pocket
    Start s;
    s.prefs = player.Prefs();
    s.profile = Profile(s.prefs);
    s.profile["Gold"] = 777;
    s.profile["Gems"] = 5;
    s.profile["Experience"] = 5000;
    const auto firstRows = Rows(s.profile);
    std::string pocket;
    for (const auto& [id, row] : firstRows)
      if (row["equipmentType"] == static_cast<int>(EquipmentType::Pocket)) pocket = id;
    ASSERT_FALSE(pocket.empty());
    s.extraRows = {ItemRow(EquipmentType::Speargun1, gun, pocket), ItemRow(EquipmentType::Arrow1, arrow, gun)};
    // The items as they stand before any damage.
    std::map<std::string, json> rows = Rows(json::parse(Start{s}.Text()));

    c.damage(s, player);
    s.prefs["strings"][kProfileKey] = s.Text();
    player.SetPrefs(s.prefs);

    ASSERT_EQ(player.Run(), 0) << player.Log();
    const json prefs = player.Prefs();
    const json profile = Profile(prefs);
    EXPECT_EQ(profile["Gold"], c.gold);
    EXPECT_EQ(profile["Gems"], c.gems);
    EXPECT_EQ(profile["isNotFirstStart"], true);
    if (c.keptKey) {
      EXPECT_EQ(KeptTexts(prefs, c.keptKey), c.kept(s));
    }
    for (const char* key : {kProfileBadKey, kItemsBadKey}) {
      if (!c.keptKey || std::string(key) != c.keptKey) {
        EXPECT_FALSE(prefs["strings"].contains(key)) << key;
      }
    }
    if (!c.logLine.empty()) {
      EXPECT_NE(player.Log().find(c.logLine), std::string::npos) << player.Log();
    }
    // A record that could not be read starts a new player; every other case keeps the items.
    const bool newPlayer = c.gold == 20;
    if (!newPlayer) {
      EXPECT_EQ(Rows(profile), rows);
    }

    // With the shipped assets back, every item is there again.
    player.assets = LD_ASSETS_DIR;
    ASSERT_EQ(player.Run(), 0) << player.Log();
    if (!newPlayer) {
      EXPECT_EQ(Rows(Profile(player.Prefs())), rows);
    }
  }
}

TEST(DamagedProfile, CountersAtTheirMaximumStayThere) {
  Player player;
  ASSERT_EQ(player.Run(), 0);
  json prefs = player.Prefs();
  json profile = Profile(prefs);
  profile["Experience"] = INT_MAX;
  profile["SessionCount"] = INT_MAX;
  prefs["strings"][kProfileKey] = profile.dump();
  player.SetPrefs(prefs);
  ASSERT_EQ(player.Run(), 0) << player.Log();
  profile = Profile(player.Prefs());
  EXPECT_EQ(profile["Experience"], INT_MAX);
  EXPECT_EQ(profile["SessionCount"], INT_MAX);
}

TEST(DamagedProfile, ItemsChainedDeepLoadAndSaveWhole) {
  Player player;
  ASSERT_EQ(player.Run(), 0);
  json prefs = player.Prefs();
  json profile = Profile(prefs);
  std::string items = profile["PlayersData"];
  std::string pocket;
  for (const auto& [id, row] : Rows(profile))
    if (row["equipmentType"] == static_cast<int>(EquipmentType::Pocket)) pocket = id;
  ASSERT_FALSE(pocket.empty());
  std::string chain;
  std::string parent = pocket;
  // Deep enough to overflow any walk that recurses; building the nodes themselves still costs the
  // engine time in proportion to their depth, so the hundred-thousand chain is the loader's own test.
  constexpr int kDepth = 20000;
  for (int i = 0; i < kDepth; ++i) {
    char id[37];
    std::snprintf(id, sizeof id, "cccccccc-0000-4000-8000-%012d", i);
    chain += "," + ItemRow(EquipmentType::ThingsContainer, id, parent);
    parent = id;
  }
  items.insert(items.size() - 2, chain);
  profile["PlayersData"] = items;
  prefs["strings"][kProfileKey] = profile.dump();
  player.SetPrefs(prefs);

  ASSERT_EQ(player.Run(), 0) << player.Log().substr(0, 2000);
  EXPECT_EQ(Rows(Profile(player.Prefs())), Rows(profile));
}
