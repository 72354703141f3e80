/*
 * Starts the built game as a separate process and judges it by what it leaves behind: exit code,
 * console text, log, saved preferences and analytics records. Each run gets a temporary folder as
 * its data folder, and the helpers build a shell command, wait for it to end and read the files
 * back. Runs that share a folder act as successive starts of one installation, so tests that need
 * a first start take a new folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {
/// Runs the game binary headless for some frames on a data folder; returns its exit code.
int RunGame(const fs::path& dataDir, int frames, const std::string& extra = "") {
  // The text in extra is not quoted, so the shell splits it into separate options, and they come
  // after the standard ones. The log redirection needs dataDir to exist already.
  const std::string cmd = std::string(LD_GAME_BINARY) + " --headless --frames " + std::to_string(frames) +
                          " --data-dir '" + dataDir.string() + "' " + extra + " > '" +
                          (dataDir / "run.log").string() + "' 2>&1";
  const int status = std::system(cmd.c_str());
  // The value from system is a wait status, not the exit code: an exit with 2 has to be unpacked
  // before it compares equal to 2. A shell ended by a signal gives -1, which no normal exit can
  // produce.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// What a run of the game binary left on its console.
struct Console {
  int code = -1;
  std::string out;
  std::string err;
};

// A file that cannot be opened reads as an empty string, without an error.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Runs the game binary with `args` after `env` (an `env` command line's settings), keeping standard
/// output and standard error apart.
Console RunBinary(const fs::path& dir, const std::string& args, const std::string& env = "") {
  const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
  // The settings must stand before the binary's path, since env takes whatever follows the first
  // plain word as the program's own arguments.
  const std::string cmd = "env " + env + " " + std::string(LD_GAME_BINARY) + " " + args + " > '" + out.string() +
                          "' 2> '" + err.string() + "'";
  const int status = std::system(cmd.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(out), ReadText(err)};
}

// A missing or malformed file makes the parse throw, which fails the calling test.
nlohmann::json ReadPrefs(const fs::path& dataDir) {
  std::ifstream in(dataDir / "prefs.json");
  return nlohmann::json::parse(in);
}

nlohmann::json StoredProfile(const fs::path& dataDir) {
  // The profile is JSON text held as a string inside the preferences JSON, hence the second parse.
  return nlohmann::json::parse(ReadPrefs(dataDir)["strings"]["PLAYER_DATA_1.0.0"].get<std::string>());
}

struct TempDir {
  fs::path path;
  TempDir() {
    // mkdtemp writes the chosen name over the X characters, so it needs a modifiable buffer of its
    // own.
    std::string t = (fs::temp_directory_path() / "lakediver-it-XXXXXX").string();
    path = mkdtemp(t.data());
  }
  ~TempDir() {
    std::error_code ec;
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    fs::remove_all(path, ec);
  }
};
}  // namespace

TEST(GameBinary, FirstAndSecondStartWriteTheProfile) {
  TempDir d;
  ASSERT_EQ(RunGame(d.path, 60), 0);
  auto p = StoredProfile(d.path);
  EXPECT_EQ(p["Gold"], 20);
  EXPECT_EQ(p["Gems"], 0);
  EXPECT_EQ(p["Pearls"], 2);
  EXPECT_EQ(p["SFX"], true);
  EXPECT_EQ(p["isNotFirstStart"], true);
  EXPECT_EQ(p["Experience"], 1);
  EXPECT_EQ(p["SessionCount"], 1);
  // Pins the number of top-level profile fields; adding or dropping one means updating this count.
  EXPECT_EQ(p.size(), 49u);

  // The same folder again, so the counters go on from the saved 1 to 2.
  ASSERT_EQ(RunGame(d.path, 60), 0);
  p = StoredProfile(d.path);
  EXPECT_EQ(p["Experience"], 2);
  EXPECT_EQ(p["SessionCount"], 2);

  // Both analytics records hold the start once per install. The first service is ready before
  // the profile is read and gets the start at once, without the player's parameters; the second
  // becomes ready later and gets it replayed with them.
  for (const auto& [file, withPlayer] : {std::pair{"metrics.jsonl", false}, std::pair{"eventlog.jsonl", true}}) {
    std::ifstream in(d.path / "analytics" / file);
    ASSERT_TRUE(in) << file;
    int starts = 0;
    for (std::string line; std::getline(in, line);) {
      const auto e = nlohmann::json::parse(line);
      if (e["name"] != "GAME_STARTED") continue;
      ++starts;
      EXPECT_EQ(e["parameters"][""], 0) << file;
      EXPECT_EQ(e["parameters"].contains("Gold"), withPlayer) << file;
      if (withPlayer) {
        EXPECT_EQ(e["parameters"]["Gold"], 20) << file;
      }
    }
    EXPECT_EQ(starts, 1) << file;
  }
}

TEST(GameBinary, DamagedProfileIsKeptAsideAndANewOneStarts) {
  TempDir d;
  // The text breaks off after a key, so it cannot parse. Its Gold of 500 differs from the starting
  // 20, which shows below that nothing was carried over.
  const std::string damaged = R"({"Gold":500,"Gems":)";
  {
    nlohmann::json prefs = {{"ints", nlohmann::json::object()},
                            {"floats", nlohmann::json::object()},
                            {"strings", {{"PLAYER_DATA_1.0.0", damaged}}}};
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game starts.
    std::ofstream(d.path / "prefs.json") << prefs.dump();
  }
  ASSERT_EQ(RunGame(d.path, 30), 0);
  const auto prefs = ReadPrefs(d.path);
  EXPECT_EQ(prefs["strings"]["PLAYER_DATA_1.0.0.bad"], damaged);
  EXPECT_EQ(StoredProfile(d.path)["Gold"], 20);
}

TEST(GameBinary, RejectsBadOptions) {
  TempDir d;
  // The bad value follows the valid --frames 1 that RunGame has already put in the command.
  EXPECT_EQ(RunGame(d.path, 1, "--frames x"), 2);
  EXPECT_EQ(RunGame(d.path, 1, "--no-such-option"), 2);
}

TEST(GameBinary, InformationLinesGoToTheLogFileAndToTheConsoleOnlyWhenVerbose) {
  const std::string serviceLine = "[info] AppMetrica initialized successfully.\n";
  for (const bool verbose : {false, true}) {
    // A new folder for each pass keeps the quiet run's log out of the verbose check.
    TempDir d;
    const Console c = RunBinary(d.path, "--headless --frames 30 --data-dir '" + d.path.string() + "'" +
                                            (verbose ? " --verbose" : ""));
    ASSERT_EQ(c.code, 0) << c.err;
    EXPECT_NE(ReadText(d.path / "lakediver.log").find(serviceLine), std::string::npos) << "verbose " << verbose;
    if (verbose) {
      EXPECT_NE(c.err.find(serviceLine), std::string::npos);
    } else {
      EXPECT_EQ(c.err.find("[info]"), std::string::npos) << c.err;
    }
  }
}

TEST(GameBinary, VersionIsTheBuildsAndHelpListsTheDesktopOptions) {
  TempDir d;
  const Console version = RunBinary(d.path, "--version");
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, "Lake Diver " LD_VERSION "\n");
  const Console help = RunBinary(d.path, "--help");
  EXPECT_EQ(help.code, 0);
  for (const char* option : {"--fullscreen", "--windowed", "--verbose", "--version", "--lang", "--data-dir"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
}

TEST(GameBinary, LanguageComesFromTheOptionElseTheFirstShippedChoiceOfTheEnvironmentElseEnglish) {
  struct Case {
    std::string args;
    std::string env;
    std::string line;
  };
  // Each case sets a stronger source against a weaker one: the option over LANGUAGE, LANGUAGE over
  // LANG, LC_MESSAGES over LANG. The last has only the C locale and falls back to English.
  const Case cases[] = {
      {"--lang de", "LANGUAGE=fr LANG=ru_RU.UTF-8", "Language recieved German"},
      // Japanese has no texts in the game, so the next choice wins over the locale.
      {"", "LANGUAGE=ja:pt_BR LANG=ru_RU.UTF-8", "Language recieved Portuguese"},
      {"", "LC_MESSAGES=tr_TR.UTF-8 LANG=ru_RU.UTF-8", "Language recieved Turkish"},
      {"", "LANG=C", " localizable data found for en\n"},
  };
  for (const Case& c : cases) {
    TempDir d;
    // The four variables are removed first, so the locale of the machine running the test cannot
    // decide the result; the case's own settings are then added.
    const Console run = RunBinary(d.path, "--headless --frames 10 --data-dir '" + d.path.string() + "' " + c.args,
                                  "-u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " + c.env);
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string log = ReadText(d.path / "lakediver.log");
    EXPECT_NE(log.find(c.line), std::string::npos) << c.env << "\n" << log;
  }
}
