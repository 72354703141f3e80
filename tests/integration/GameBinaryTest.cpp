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
  const std::string cmd = std::string(LD_GAME_BINARY) + " --headless --frames " + std::to_string(frames) +
                          " --data-dir '" + dataDir.string() + "' " + extra + " > '" +
                          (dataDir / "run.log").string() + "' 2>&1";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

nlohmann::json ReadPrefs(const fs::path& dataDir) {
  std::ifstream in(dataDir / "prefs.json");
  return nlohmann::json::parse(in);
}

nlohmann::json StoredProfile(const fs::path& dataDir) {
  return nlohmann::json::parse(ReadPrefs(dataDir)["strings"]["PLAYER_DATA_1.0.0"].get<std::string>());
}

struct TempDir {
  fs::path path;
  TempDir() {
    std::string t = (fs::temp_directory_path() / "lakediver-it-XXXXXX").string();
    path = mkdtemp(t.data());
  }
  ~TempDir() {
    std::error_code ec;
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
  EXPECT_EQ(p.size(), 49u);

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
  const std::string damaged = R"({"Gold":500,"Gems":)";
  {
    nlohmann::json prefs = {{"ints", nlohmann::json::object()},
                            {"floats", nlohmann::json::object()},
                            {"strings", {{"PLAYER_DATA_1.0.0", damaged}}}};
    std::ofstream(d.path / "prefs.json") << prefs.dump();
  }
  ASSERT_EQ(RunGame(d.path, 30), 0);
  const auto prefs = ReadPrefs(d.path);
  EXPECT_EQ(prefs["strings"]["PLAYER_DATA_1.0.0.bad"], damaged);
  EXPECT_EQ(StoredProfile(d.path)["Gold"], 20);
}

TEST(GameBinary, RejectsBadOptions) {
  TempDir d;
  EXPECT_EQ(RunGame(d.path, 1, "--frames x"), 2);
  EXPECT_EQ(RunGame(d.path, 1, "--no-such-option"), 2);
}
