#include <limits>

#include <nlohmann/json.hpp>

#include "PlatformFixture.h"
#include "engine/core/Debug.h"
#include "engine/platform/Files.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
const std::string kRussianKey = "PLAYER_DATA_1.0.0_имя";
const std::string kRussianText = "Щука на 3,5 кг — рекорд озера";
}  // namespace

TEST_F(PlatformTest, SavedPrefsSurviveARestart) {
  PlayerPrefs::SetInt("SM_MusicMute", 1);
  PlayerPrefs::SetInt("negative", -2147483647 - 1);
  PlayerPrefs::SetFloat("SM_MusicVolume", 0.35f);
  PlayerPrefs::SetString(kRussianKey, kRussianText);
  PlayerPrefs::SetString("empty", "");
  PlayerPrefs::Save();

  PlayerPrefs::ResetForTests();
  EXPECT_EQ(PlayerPrefs::GetInt("SM_MusicMute"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("negative"), -2147483647 - 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("SM_MusicVolume"), 0.35f);
  EXPECT_EQ(PlayerPrefs::GetString(kRussianKey), kRussianText);
  EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
  EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");

  const json file = json::parse(*ReadFile(dataDir() / "prefs.json"));
  EXPECT_EQ(file["ints"]["SM_MusicMute"], 1);
  EXPECT_EQ(file["strings"][kRussianKey], kRussianText);
  EXPECT_TRUE(file["floats"].contains("SM_MusicVolume"));
}

TEST_F(PlatformTest, UnsavedPrefsAreLostAtARestart) {
  PlayerPrefs::SetInt("kept", 1);
  PlayerPrefs::Save();
  PlayerPrefs::SetInt("kept", 2);
  PlayerPrefs::SetString("lost", "x");
  PlayerPrefs::DeleteKey("kept");
  EXPECT_FALSE(fs::exists(dataDir() / "lost"));

  PlayerPrefs::ResetForTests();
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("lost"));
}

TEST_F(PlatformTest, DeletionsLastOnceSaved) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetString("b", "x");
  PlayerPrefs::SetFloat("c", 2.0f);
  PlayerPrefs::Save();
  PlayerPrefs::DeleteKey("a");
  PlayerPrefs::Save();
  PlayerPrefs::ResetForTests();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_TRUE(PlayerPrefs::HasKey("b"));

  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
  PlayerPrefs::ResetForTests();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
}

TEST_F(PlatformTest, EachKeyHoldsOneValueOfOneType) {
  PlayerPrefs::SetInt("k", 7);
  EXPECT_EQ(PlayerPrefs::GetString("k", "none"), "none");
  EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.0f), -1.0f);

  PlayerPrefs::SetString("k", "text");
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("k"), "text");
  PlayerPrefs::Save();
  PlayerPrefs::ResetForTests();
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("k"), "text");

  PlayerPrefs::DeleteKey("k");
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
}

TEST_F(PlatformTest, NonFiniteFloatsAreRefusedSoTheFileStaysReadable) {
  PlayerPrefs::SetFloat("volume", 0.5f);
  Debug::LogCapture log;
  PlayerPrefs::SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
  PlayerPrefs::SetFloat("other", std::numeric_limits<float>::infinity());
  EXPECT_EQ(log.Count(Debug::LogType::Warning), 2);
  PlayerPrefs::Save();
  PlayerPrefs::ResetForTests();
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
  EXPECT_FALSE(PlayerPrefs::HasKey("other"));
  EXPECT_EQ(log.Count(Debug::LogType::Error), 0);
}

TEST_F(PlatformTest, DamagedPrefsAreSetAsideAndTheStoreStartsEmpty) {
  const std::string damaged[] = {
      "not json at all",
      "",
      "[1, 2]",
      R"({"ints": {"a": "1"}})",
      R"({"ints": {"a": 1.5}})",
      R"({"ints": {"a": 4294967296}})",
      R"({"ints": {"a": 18446744073709551615}})",
      R"({"floats": {"a": "x"}})",
      R"({"strings": {"a": 1}})",
      R"({"strings": ["a"]})",
      R"({"ints": {"ok": 1}, "strings": {"a": null}})",
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    Write(dataDir() / "prefs.json.bad", "an older damaged file");
    Write(dataDir() / "prefs.json", text);
    PlayerPrefs::ResetForTests();

    Debug::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("ok"));
    EXPECT_TRUE(log.Contains("PlayerPrefs: damaged prefs.json moved to prefs.json.bad", Debug::LogType::Error));
    EXPECT_EQ(ReadFile(dataDir() / "prefs.json.bad"), text);
    EXPECT_FALSE(fs::exists(dataDir() / "prefs.json"));

    PlayerPrefs::SetInt("fresh", 3);
    PlayerPrefs::Save();
    PlayerPrefs::ResetForTests();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 3);
    EXPECT_EQ(log.Count(Debug::LogType::Error), 1);
  }
}

TEST_F(PlatformTest, AFileWithSomeSectionsMissingIsNotDamaged) {
  Write(dataDir() / "prefs.json", R"({"strings": {"Graphics": "high"}, "extra": 1})");
  Debug::LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetString("Graphics"), "high");
  PlayerPrefs::SetInt("GraphicsSet", 2);
  PlayerPrefs::Save();
  PlayerPrefs::ResetForTests();
  EXPECT_EQ(PlayerPrefs::GetInt("GraphicsSet"), 2);
  EXPECT_TRUE(log.entries().empty());
  EXPECT_FALSE(fs::exists(dataDir() / "prefs.json.bad"));
}

TEST_F(PlatformTest, PrefsFollowTheDataFolder) {
  PlayerPrefs::SetInt("here", 1);
  PlayerPrefs::Save();

  Application::SetPersistentDataPath(dir() / "other");
  EXPECT_FALSE(PlayerPrefs::HasKey("here"));
  PlayerPrefs::SetInt("there", 2);
  PlayerPrefs::Save();
  EXPECT_TRUE(fs::exists(dir() / "other" / "prefs.json"));

  Application::SetPersistentDataPath(dataDir());
  EXPECT_EQ(PlayerPrefs::GetInt("here"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("there"));
}
