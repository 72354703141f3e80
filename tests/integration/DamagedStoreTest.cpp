// The game binary against a damaged or hostile preference store: what happens to the player's file,
// their gold and their items, and what the game says and returns.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::ordered_json;

extern char** environ;

namespace {

constexpr const char* kProfileKey = "PLAYER_DATA_1.0.0";
constexpr int kExitNotSaved = 3;

struct TempDir {
  fs::path path;
  TempDir() {
    std::string t = (fs::temp_directory_path() / "lakediver-store-XXXXXX").string();
    path = mkdtemp(t.data());
  }
  ~TempDir() {
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
      if (!it->is_symlink()) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path, ec);
  }
};

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

std::string Quote(const std::string& s) { return "'" + s + "'"; }

bool Root() { return ::geteuid() == 0; }

struct GameRun {
  int exitCode = -1;
  std::string log;
};

/// Runs the game headless for some frames; as a plain user when asked (tests run as root here, and root
/// reads any file).
GameRun RunGame(const std::string& dataDirArgument, const std::string& extra = "", bool asPlainUser = false,
                const std::string& shellPrefix = "") {
  TempDir logDir;
  const fs::path log = logDir.path / "run.log";
  const std::string user = asPlainUser && Root() ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  const std::string cmd = shellPrefix + user + std::string(LD_GAME_BINARY) + " --headless --frames 30 --data-dir " +
                          dataDirArgument + " " + extra + " > " + Quote(log.string()) + " 2>&1";
  const int status = std::system(cmd.c_str());
  GameRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.log = Read(log);
  return run;
}

// The plain user must reach the program and its assets; a build in a folder only root may enter
// cannot show the case.
bool PlainUserCanPlay() {
  if (!Root()) return true;
  const std::string check = "setpriv --reuid=65534 --regid=65534 --clear-groups sh -c " +
                            Quote("test -x \"" + std::string(LD_GAME_BINARY) + "\" && test -x \"" +
                                  std::string(LD_ASSETS_DIR) + "\"") +
                            " 2>/dev/null";
  return std::system(check.c_str()) == 0;
}

int CountLines(const std::string& log, const std::string& part) {
  int n = 0;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos;
  return n;
}

/// What a player sees of a store: gold, experience and the ids of the items they own.
struct Player {
  long gold = -1;
  long experience = -1;
  std::set<std::string> items;
};

std::optional<Player> PlayerIn(const std::string& prefsText) {
  const auto prefs = ordered_json::parse(prefsText, nullptr, false);
  if (prefs.is_discarded() || !prefs.contains("strings") || !prefs["strings"].contains(kProfileKey))
    return std::nullopt;
  const auto profile = ordered_json::parse(prefs["strings"][kProfileKey].get<std::string>());
  Player p;
  p.gold = profile["Gold"];
  p.experience = profile["Experience"];
  const auto owned = ordered_json::parse(profile["PlayersData"].get<std::string>());
  for (const auto& row : owned["objects"]) p.items.insert(row["id"].get<std::string>());
  return p;
}

/// A store of a player some way into the game: 777 gold, 5000 experience and the starting items,
/// written by the game itself and then edited as a save of a later session would hold them.
const std::string& SeasonedStore() {
  static const std::string text = [] {
    TempDir d;
    EXPECT_EQ(RunGame(Quote(d.path.string())).exitCode, 0);
    auto prefs = ordered_json::parse(Read(d.path / "prefs.json"));
    auto profile = ordered_json::parse(prefs["strings"][kProfileKey].get<std::string>());
    profile["Gold"] = 777;
    profile["Experience"] = 5000;
    prefs["strings"][kProfileKey] = profile.dump();
    return prefs.dump(2) + "\n";
  }();
  return text;
}

/// The seasoned store with one more member put into a section (or at the top when section is empty),
/// written as raw text so that it can hold what no JSON writer would write.
std::string StoreWith(const std::string& section, const std::string& member) {
  std::string text = SeasonedStore();
  const std::string anchor = section.empty() ? "{" : "\"" + section + "\": {";
  const auto at = text.find(anchor);
  EXPECT_NE(at, std::string::npos) << anchor;
  text.insert(at + anchor.size(), member + (text[at + anchor.size()] == '}' ? "" : ","));
  return text;
}

std::vector<fs::path> AsideCopies(const fs::path& dir) {
  std::vector<fs::path> copies;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->path().filename().string().rfind("prefs.json.bad-", 0) == 0) copies.push_back(it->path());
  std::sort(copies.begin(), copies.end());
  return copies;
}

enum class Original {
  Untouched,       // prefs.json still holds the bytes it had before the run
  Updated,         // prefs.json holds the store the run saved, and no copy was made
  BadPartAside,    // the one bad member sits alone in a new copy; prefs.json holds the rest, updated
  ThroughTheLink,  // prefs.json is still the link, its target holds the updated store
};

struct Case {
  const char* name;
  std::string store;  // the damaged prefs.json; empty: none is written
  /// Damage beside the store (permissions, links, leftovers); runs after the store is written.
  std::function<void(const fs::path& dir)> damage;
  bool asPlainUser = false;
  int exitCode = 0;
  Original original = Original::Untouched;
  std::string aside;        // the copy's bytes for BadPartAside
  std::string badKey;       // the bad member's key, gone from the store the game leaves
  std::string logLine;      // a part of the one line that tells the damage
  std::string shellPrefix;  // run under these shell settings
};

}  // namespace

TEST(DamagedStore, TheOriginalTheGoldAndTheItemsAfterEachDamage) {
  const std::string deep = std::string(80000, '[') + std::string(80000, ']');
  const std::string earlierCopy = "the first damage, with the real progress";
  const Case cases[] = {
      {"unreadable file", SeasonedStore(),
       [](const fs::path& d) { fs::permissions(d / "prefs.json", fs::perms::none); }, true, kExitNotSaved,
       Original::Untouched, "", "", "cannot be read (Permission denied)", ""},
      {"read-only folder", SeasonedStore(),
       [](const fs::path& d) {
         fs::create_directories(d / "analytics");
         fs::permissions(d / "analytics", fs::perms::all);
         fs::permissions(
             d, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
       },
       true, kExitNotSaved, Original::Untouched, "", "", "could not save prefs.json", ""},
      // A file-size limit fails the write half-way as a full disk does; the ignored signal stays ignored
      // in the game, which then sees the write fail instead of being killed.
      {"full disk", SeasonedStore(), nullptr, false, kExitNotSaved, Original::Untouched, "", "",
       "could not save prefs.json", "trap '' XFSZ; ulimit -f 2; "},
      {"int stored as text", StoreWith("ints", R"("Graphics": "2")"), nullptr, false, 0, Original::BadPartAside,
       "{\n  \"ints\": {\"Graphics\": \"2\"}\n}\n", "Graphics", "bad entries of prefs.json", ""},
      {"float NaN", StoreWith("floats", R"("SM_MusicVolume": NaN)"), nullptr, false, 0, Original::BadPartAside,
       "{\n  \"floats\": {\"SM_MusicVolume\": NaN}\n}\n", "SM_MusicVolume", "bad entries of prefs.json", ""},
      {"lone surrogate", StoreWith("strings", R"("note": "\ud83d")"), nullptr, false, 0, Original::BadPartAside,
       "{\n  \"strings\": {\"note\": \"\\ud83d\"}\n}\n", "note", "bad entries of prefs.json", ""},
      {"invalid UTF-8", StoreWith("strings", "\"note\": \"caf\xe9\""), nullptr, false, 0, Original::BadPartAside,
       "{\n  \"strings\": {\"note\": \"caf\xe9\"}\n}\n", "note", "bad entries of prefs.json", ""},
      {"unknown key nested 80,000 deep", StoreWith("", "\"future\": " + deep), nullptr, false, 0,
       Original::BadPartAside, "{\n  \"future\": " + deep + "\n}\n", "future", "bad entries of prefs.json", ""},
      {"second damage", StoreWith("ints", R"("Graphics": "2")"),
       [&](const fs::path& d) { Write(d / "prefs.json.bad-20260101-000000-000", earlierCopy); }, false, 0,
       Original::BadPartAside, "{\n  \"ints\": {\"Graphics\": \"2\"}\n}\n", "Graphics", "bad entries of prefs.json",
       ""},
      {"symbolic link", "",
       [](const fs::path& d) {
         fs::create_directories(d / "cloud");
         Write(d / "cloud" / "real.json", SeasonedStore());
         fs::create_symlink("cloud/real.json", d / "prefs.json");
       },
       false, 0, Original::ThroughTheLink, "", "", "", ""},
      {"temporaries of a killed save", SeasonedStore(),
       [](const fs::path& d) { Write(d / ".prefs.json.tmp-4242-7", R"({"ints": {"Gol)"); }, false, 0, Original::Updated,
       "", "", "", ""},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.asPlainUser && !PlainUserCanPlay()) {
      std::cout << "[  SKIPPED ] " << c.name << ": the game cannot run as a plain user here\n";
      continue;
    }
    TempDir d;
    // A plain user must be able to enter the folder; only the damage itself may stop them.
    fs::permissions(d.path, fs::perms::all);
    if (!c.store.empty()) Write(d.path / "prefs.json", c.store);
    if (c.damage) c.damage(d.path);
    const std::string before = Read(d.path / "prefs.json");
    const GameRun run = RunGame(Quote(d.path.string()), "", c.asPlainUser, c.shellPrefix);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.log;
    if (!c.logLine.empty()) {
      EXPECT_EQ(CountLines(run.log, c.logLine), 1) << run.log;
    }
    fs::permissions(d.path, fs::perms::all);

    std::string after = Read(d.path / "prefs.json");
    switch (c.original) {
      case Original::Untouched:
        EXPECT_EQ(after, before);
        EXPECT_TRUE(AsideCopies(d.path).empty());
        break;
      case Original::Updated:
        EXPECT_NE(after, before);
        EXPECT_TRUE(AsideCopies(d.path).empty());
        break;
      case Original::BadPartAside: {
        const auto copies = AsideCopies(d.path);
        ASSERT_FALSE(copies.empty());
        EXPECT_EQ(Read(copies.back()), c.aside);
        EXPECT_EQ(after.find("\"" + c.badKey + "\""), std::string::npos);
        break;
      }
      case Original::ThroughTheLink:
        EXPECT_TRUE(fs::is_symlink(d.path / "prefs.json"));
        after = Read(d.path / "cloud" / "real.json");
        break;
    }
    if (std::string(c.name) == "second damage") {
      ASSERT_EQ(AsideCopies(d.path).size(), 2u);
      EXPECT_EQ(Read(AsideCopies(d.path).front()), earlierCopy);
    }
    for (const auto& e : fs::recursive_directory_iterator(d.path))
      EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();

    const std::optional<Player> was = PlayerIn(SeasonedStore());
    const std::optional<Player> now = PlayerIn(after);
    ASSERT_TRUE(now) << after.substr(0, 200);
    EXPECT_EQ(now->gold, 777);
    // A run that saved counts one more start; one that could not save left the file as it was.
    EXPECT_EQ(now->experience, c.exitCode == 0 ? 5001 : 5000);
    ASSERT_TRUE(was);
    EXPECT_EQ(now->items, was->items);
  }
}

TEST(DamagedStore, AStoreThatIsAFileWhereTheFolderShouldBe) {
  TempDir d;
  Write(d.path / "data", "not a folder");
  const GameRun run = RunGame(Quote((d.path / "data").string()));
  EXPECT_EQ(run.exitCode, kExitNotSaved);
  EXPECT_EQ(CountLines(run.log, "could not save prefs.json"), 1) << run.log;
  EXPECT_EQ(CountLines(run.log, "could not create the data folder"), 1) << run.log;
  EXPECT_EQ(Read(d.path / "data"), "not a folder");
}

TEST(DamagedStore, HostileCommandLinesAreRefusedOrCutShort) {
  TempDir d;
  Write(d.path / "tap-at-the-end.txt", "9223372036854775807 key tap Space\n1 key tap Space\n");
  fs::create_directories(d.path / "a-folder");
  const std::string longLang(100000, 'x');
  // The game's default folder, for the refused empty --data-dir to leave alone.
  const std::string home = "XDG_DATA_HOME=" + Quote((d.path / "home").string()) + " ";
  struct Line {
    const char* name;
    std::string dataDir;
    std::string extra;
    int exitCode;
    std::string logLine;
  };
  const std::string data = Quote((d.path / "data").string());
  const Line lines[] = {
      {"empty data folder", "''", "", 2, "--data-dir needs a folder"},
      {"endless script", data, "--input-script /dev/zero", 0, "larger than 1048576 bytes"},
      {"script that is a folder", data, "--input-script " + Quote((d.path / "a-folder").string()), 0, "Is a directory"},
      {"tap on the last frame there is", data, "--input-script " + Quote((d.path / "tap-at-the-end.txt").string()), 0,
       "line 1: a tap needs a frame after its own"},
      {"100,000-character language", data, "--lang " + longLang, 0, "Unknown language code 'xxxx"},
  };
  for (const Line& l : lines) {
    SCOPED_TRACE(l.name);
    const auto start = std::chrono::steady_clock::now();
    const GameRun run = RunGame(l.dataDir, l.extra, false, home);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_EQ(run.exitCode, l.exitCode) << run.log.substr(0, 2000);
    EXPECT_EQ(CountLines(run.log, l.logLine), 1) << run.log.substr(0, 2000);
    EXPECT_LT(run.log.size(), 20000u);
  }
  EXPECT_FALSE(fs::exists(d.path / "home"));
}

namespace {
pid_t StartGame(const std::string& dataDir) {
  // Without a frame count the game plays on until it is stopped.
  std::vector<std::string> args = {LD_GAME_BINARY, "--headless", "--data-dir", dataDir};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? pid : -1;
}

void Kill(pid_t pid) {
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
}
}  // namespace

TEST(DamagedStore, KillsAtRandomMomentsNeverTearTheStoreNorTakeCountersBack) {
  TempDir d;
  const fs::path file = d.path / "prefs.json";
  // How long this machine, under its present load, takes from the start to the first save: the kills
  // then fall before, during and after the saves of the start-up.
  const auto start = std::chrono::steady_clock::now();
  const pid_t first = StartGame(d.path.string());
  ASSERT_GT(first, 0);
  while (!fs::exists(file) && std::chrono::steady_clock::now() - start < std::chrono::seconds(20))
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  const auto firstSave =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  Kill(first);
  ASSERT_TRUE(fs::exists(file));

  std::mt19937 random(20261230);
  long sessions = 0;
  long experience = 0;
  for (int kill = 0; kill < 40; ++kill) {
    const pid_t pid = StartGame(d.path.string());
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(
        std::uniform_int_distribution<long>(0, 2 * static_cast<long>(firstSave.count()))(random)));
    Kill(pid);

    // Only the write the kill cut short may have left a temporary; the start after it clears that one.
    int temporaries = 0;
    for (const auto& e : fs::directory_iterator(d.path))
      temporaries += e.path().filename().string().rfind(".prefs.json.tmp-", 0) == 0;
    EXPECT_LE(temporaries, 1) << "kill " << kill;

    const auto prefs = ordered_json::parse(Read(file), nullptr, false);
    ASSERT_FALSE(prefs.is_discarded()) << "torn store after kill " << kill;
    if (!prefs["strings"].contains(kProfileKey)) continue;
    const auto profile = ordered_json::parse(prefs["strings"][kProfileKey].get<std::string>());
    EXPECT_GE(profile["SessionCount"].get<long>(), sessions) << "kill " << kill;
    EXPECT_GE(profile["Experience"].get<long>(), experience) << "kill " << kill;
    sessions = profile["SessionCount"];
    experience = profile["Experience"];
  }
  EXPECT_TRUE(AsideCopies(d.path).empty());
  // Some kills came after a start had saved: the loop tried the store, not only the start of the program.
  EXPECT_GT(sessions, 1);
}
