/*
 * Exercises the preference store through its file: values are set, saved, dropped from memory with
 * ResetForTests and read again, which stands for a restart of the game. Other tests plant a
 * damaged, unreadable, linked or partial prefs.json first and check what is loaded, logged, copied
 * aside and written back. Flush is used where a test needs to know whether the write succeeded.
 * The log count matters as much as the values, since a lasting fault must be told once and a sound
 * file not at all.
 */
#include <algorithm>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "PlatformFixture.h"
#include "engine/core/Debug.h"
#include "engine/platform/Files.h"

namespace fs = std::filesystem;
using nlohmann::json;
using Strings = std::vector<std::string>;

namespace {
const std::string kRussianKey = "PLAYER_DATA_1.0.0_имя";
const std::string kRussianText = "Щука на 3,5 кг — рекорд озера";
}  // namespace

TEST_F(PlatformTest, SavedPrefsSurviveARestart) {
  PlayerPrefs::SetInt("SM_MusicMute", 1);
  // The lowest int, written as a subtraction because 2147483648 does not fit an int literal.
  PlayerPrefs::SetInt("negative", -2147483647 - 1);
  PlayerPrefs::SetFloat("SM_MusicVolume", 0.35f);
  PlayerPrefs::SetString(kRussianKey, kRussianText);
  PlayerPrefs::SetString("empty", "");
  PlayerPrefs::Save();

  // From here on the values can only come from the file.
  PlayerPrefs::ResetForTests();
  EXPECT_EQ(PlayerPrefs::GetInt("SM_MusicMute"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("negative"), -2147483647 - 1);
  // Compared exactly, so the number's text in the file must carry enough digits to give the same
  // float back.
  EXPECT_EQ(PlayerPrefs::GetFloat("SM_MusicVolume"), 0.35f);
  EXPECT_EQ(PlayerPrefs::GetString(kRussianKey), kRussianText);
  EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
  // A stored empty string counts as a value, so the default is not used.
  EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");

  const json file = json::parse(*ReadFile(dataDir() / "prefs.json"));
  EXPECT_EQ(file["ints"]["SM_MusicMute"], 1);
  EXPECT_EQ(file["strings"][kRussianKey], kRussianText);
  EXPECT_TRUE(file["floats"].contains("SM_MusicVolume"));
}

TEST_F(PlatformTest, EveryStringReadsBackFromTheFileAsItWasSet) {
  struct Case {
    std::string set;
    std::string read;  // what a JSON reader finds in the file
  };
  // Bytes that are not valid UTF-8 turn into U+FFFD, which is EF BF BD: a lone FF or a cut-off D0
  // gives one, the overlong C0 AF two and the surrogate ED A0 80 three. The strings with a counted
  // length can hold NUL bytes, where a plain literal would end.
  const Case cases[] = {
      {R"({"Gold":777,"name":"Pike \"the big\""})", R"({"Gold":777,"name":"Pike \"the big\""})"},
      {std::string("tab\tnew\nline\rcr\bbs\fff\x01\x1f\x7f", 25), std::string("tab\tnew\nline\rcr\bbs\fff\x01\x1f\x7f", 25)},
      {std::string("nul\0inside", 11), std::string("nul\0inside", 11)},
      {kRussianText + " \xF0\x9F\x90\x9F", kRussianText + " \xF0\x9F\x90\x9F"},
      {"bad \xff byte", "bad \xEF\xBF\xBD byte"},
      {"cut \xD0", "cut \xEF\xBF\xBD"},
      {"surrogate \xED\xA0\x80.", "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD."},
      {"overlong \xC0\xAF", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    // The same text serves as key and value, so both go through the escaping. Earlier cases stay
    // in the store, and each new file must still parse with them in it.
    PlayerPrefs::SetString(c.set, c.set);
    ASSERT_TRUE(PlayerPrefs::Flush());
    const json file = json::parse(*ReadFile(dataDir() / "prefs.json"));
    ASSERT_TRUE(file["strings"].contains(c.read));
    EXPECT_EQ(file["strings"][c.read], c.read);
  }
}

TEST_F(PlatformTest, UnsavedPrefsAreLostAtARestart) {
  PlayerPrefs::SetInt("kept", 1);
  PlayerPrefs::Save();
  PlayerPrefs::SetInt("kept", 2);
  PlayerPrefs::SetString("lost", "x");
  PlayerPrefs::DeleteKey("kept");
  EXPECT_FALSE(fs::exists(dataDir() / "lost"));

  PlayerPrefs::ResetForTests();
  // The saved 1 comes back, so neither the later 2 nor the deletion reached the file.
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
  // Asking for another type than the stored one gives the default; nothing is converted.
  EXPECT_EQ(PlayerPrefs::GetString("k", "none"), "none");
  EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.0f), -1.0f);

  PlayerPrefs::SetString("k", "text");
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("k"), "text");
  PlayerPrefs::Save();
  PlayerPrefs::ResetForTests();
  // Checked again after a reload, because an int left in its section of the file would bring the
  // old value back.
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("k"), "text");

  PlayerPrefs::DeleteKey("k");
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
}

TEST_F(PlatformTest, NonFiniteFloatsAreRefusedSoTheFileStaysReadable) {
  PlayerPrefs::SetFloat("volume", 0.5f);
  Debug::LogCapture log;
  // JSON has no way to write NaN or infinity. The refused value leaves the earlier 0.5 in place,
  // and a key that had no value gets none.
  PlayerPrefs::SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
  PlayerPrefs::SetFloat("other", std::numeric_limits<float>::infinity());
  EXPECT_EQ(log.Count(Debug::LogType::Warning), 2);
  PlayerPrefs::Save();
  PlayerPrefs::ResetForTests();
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
  EXPECT_FALSE(PlayerPrefs::HasKey("other"));
  EXPECT_EQ(log.Count(Debug::LogType::Error), 0);
}

namespace {
// Takes only names that start with "prefs.json.bad-", so neither the store nor a file called
// "prefs.json.bad" is counted. The sorted order is also the order of age, which the test of many
// damages relies on.
std::vector<fs::path> AsideCopies(const fs::path& dir) {
  std::vector<fs::path> copies;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind("prefs.json.bad-", 0) == 0) copies.push_back(e.path());
  std::sort(copies.begin(), copies.end());
  return copies;
}

// Nested(2) gives "[[]]".
std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }
}  // namespace

TEST_F(PlatformTest, ABadEntryIsKeptAsideAloneAndTheRestOfTheStoreStays) {
  // It is the depth that makes this entry bad: an unknown section alone is accepted, as "extra" is
  // in a later test.
  const std::string deep = Nested(80000);
  struct Case {
    std::string file;
    std::string aside;
  };
  // Each file has one fault that leaves the rest readable: a string or 4294967296 (one more than
  // 32 bits hold) where an int belongs, NaN, a lone surrogate in a value or a key, an invalid
  // byte, a list in place of a section, and extreme nesting. The copy must hold that entry under
  // its section, spelled as it was in the file, down to the escape or the raw byte.
  const Case cases[] = {
      {R"({"ints": {"Gold": 777, "bad": "5000"}, "strings": {"name": "Pike"}})",
       "{\n  \"ints\": {\"bad\": \"5000\"}\n}\n"},
      {R"({"ints": {"Gold": 777, "bad": 4294967296}, "strings": {"name": "Pike"}})",
       "{\n  \"ints\": {\"bad\": 4294967296}\n}\n"},
      {R"({"ints": {"Gold": 777}, "floats": {"bad": NaN}, "strings": {"name": "Pike"}})",
       "{\n  \"floats\": {\"bad\": NaN}\n}\n"},
      {R"({"ints": {"Gold": 777}, "strings": {"name": "Pike", "bad": "\ud800"}})",
       "{\n  \"strings\": {\"bad\": \"\\ud800\"}\n}\n"},
      {"{\"ints\": {\"Gold\": 777}, \"strings\": {\"name\": \"Pike\", \"bad\": \"a\xff\"}}",
       "{\n  \"strings\": {\"bad\": \"a\xff\"}\n}\n"},
      {R"({"ints": {"Gold": 777, "\udc00": 1}, "strings": {"name": "Pike"}})",
       "{\n  \"ints\": {\"\\udc00\": 1}\n}\n"},
      {R"({"ints": {"Gold": 777}, "strings": {"name": "Pike"}, "floats": ["bad"]})",
       "{\n  \"floats\": [\"bad\"]\n}\n"},
      {R"({"ints": {"Gold": 777}, "strings": {"name": "Pike"}, "bad": )" + deep + "}",
       "{\n  \"bad\": " + deep + "\n}\n"},
  };
  for (const Case& c : cases) {
    // Cut to 100 characters, as the deepest case runs to more than 160000.
    SCOPED_TRACE(c.file.substr(0, 100));
    // Clears the copies of the case before, so the count below is this case's own.
    fs::remove_all(dataDir());
    Write(dataDir() / "prefs.json", c.file);
    PlayerPrefs::ResetForTests();

    // Starts after the reset and still sees the error, because the file is read on first access
    // and not by the reset.
    Debug::LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 777);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Pike");
    EXPECT_FALSE(PlayerPrefs::HasKey("bad"));
    EXPECT_EQ(log.Count(Debug::LogType::Error), 1);
    const auto copies = AsideCopies(dataDir());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(copies[0]), c.aside);

    // The bad part leaves the store on the next save, and the file written is whole again.
    ASSERT_TRUE(PlayerPrefs::Flush());
    const json saved = json::parse(*ReadFile(dataDir() / "prefs.json"));
    EXPECT_EQ(saved["ints"]["Gold"], 777);
    EXPECT_FALSE(saved.contains("bad"));
    // Loading the rewritten file must not set anything aside again, so the count of copies stays
    // at one.
    PlayerPrefs::ResetForTests();
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Pike");
    EXPECT_EQ(AsideCopies(dataDir()).size(), 1u);
  }
}

TEST_F(PlatformTest, AFileWhoseShapeIsDamagedIsCopiedWholeAndWhatReadWellIsKept) {
  struct Case {
    std::string file;
    bool keepsGold;
  };
  // The first three hold no object at all, and an empty file counts as damaged too. In the others
  // the damage comes after "Gold", and what was read up to that point is kept.
  const Case cases[] = {
      {"not json at all", false},
      {"", false},
      {"[1, 2]", false},
      {R"({"ints": {"Gold": 777}, "strings": {"name": "Pi)", true},
      {R"({"ints": {"Gold": 777}} trailing)", true},
      {R"({"ints": {"Gold": 777}, "floats" {}})", true},
      {"{\"ints\": {\"Gold\": 777}, \"strings\": " + std::string(100000, '{'), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.substr(0, 100));
    fs::remove_all(dataDir());
    // Has no dash after "bad", so it is not among the store's own copies and must survive
    // untouched.
    Write(dataDir() / "prefs.json.bad", "an older damaged file");
    Write(dataDir() / "prefs.json", c.file);
    PlayerPrefs::ResetForTests();

    Debug::LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("Gold", -1), c.keepsGold ? 777 : -1);
    EXPECT_EQ(log.Count(Debug::LogType::Error), 1);
    const auto copies = AsideCopies(dataDir());
    ASSERT_EQ(copies.size(), 1u);
    // Here the copy is the whole file byte for byte, since no single entry can be blamed.
    EXPECT_EQ(ReadFile(copies[0]), c.file);
    EXPECT_EQ(ReadFile(dataDir() / "prefs.json.bad"), "an older damaged file");

    PlayerPrefs::SetInt("fresh", 3);
    ASSERT_TRUE(PlayerPrefs::Flush());
    PlayerPrefs::ResetForTests();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 3);
    // The same capture spans the reload, so a count still at one shows that the new file loads
    // without complaint.
    EXPECT_EQ(log.Count(Debug::LogType::Error), 1);
  }
}

TEST_F(PlatformTest, EveryDamageGetsItsOwnCopyAndTheNewestFewStay) {
  std::vector<std::string> written;
  // Three more damages than the store keeps copies of, so the three oldest must go.
  for (int i = 0; i < PlayerPrefs::kKeptAsideCopies + 3; ++i) {
    written.push_back("damage " + std::to_string(i));
    Write(dataDir() / "prefs.json", written.back());
    PlayerPrefs::ResetForTests();
    // This first access loads the damaged file and so makes the copy.
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
  }
  const auto copies = AsideCopies(dataDir());
  ASSERT_EQ(copies.size(), static_cast<std::size_t>(PlayerPrefs::kKeptAsideCopies));
  // The copies match the end of the written list: copies[0] is "damage 3", and the last copy is
  // the last damage.
  for (std::size_t i = 0; i < copies.size(); ++i)
    EXPECT_EQ(ReadFile(copies[i]), written[written.size() - copies.size() + i]);
}

TEST_F(PlatformTest, AStoreThatCannotBeReadIsNeverWrittenOver) {
  // A folder in the file's place cannot be read even by root; the permission case runs in the game's tests.
  fs::create_directories(dataDir() / "prefs.json" / "inside");
  Debug::LogCapture log;
  // The failed load is where the one error comes from; the twenty saves and the flush after it add
  // none.
  EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
  for (int i = 0; i < 20; ++i) {
    PlayerPrefs::SetInt("Gold", i);
    PlayerPrefs::Save();
  }
  EXPECT_FALSE(PlayerPrefs::Flush());
  EXPECT_EQ(log.Count(Debug::LogType::Error), 1);
  EXPECT_TRUE(fs::is_directory(dataDir() / "prefs.json" / "inside"));
  // Neither a temporary file nor an aside copy may appear beside the folder.
  EXPECT_EQ(Listing(dataDir()), Strings{"prefs.json"});
}

TEST_F(PlatformTest, AnImpossibleSaveIsToldOnceAndTheNextGoodOneEndsIt) {
  // A plain file in the path makes it impossible to create the data folder below it.
  Write(dir() / "blocker", "a file where the data folder should be");
  Application::SetPersistentDataPath(dir() / "blocker" / "data");
  Debug::LogCapture log;
  for (int i = 0; i < 22; ++i) {
    PlayerPrefs::SetInt("Gold", i);
    PlayerPrefs::Save();
  }
  EXPECT_FALSE(PlayerPrefs::Flush());
  int saveErrors = 0;
  // Counts only the messages about saving, as other errors may be logged on the way; each match
  // adds 1.
  for (const auto& e : log.entries()) saveErrors += e.message.rfind("PlayerPrefs: could not save", 0) == 0;
  EXPECT_EQ(saveErrors, 1);

  fs::remove(dir() / "blocker");
  // No value is set after the failures, so the flush must still hold the unsaved changes. The last
  // of the 22 rounds set 21, which is what the reload finds.
  EXPECT_TRUE(PlayerPrefs::Flush());
  PlayerPrefs::ResetForTests();
  EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 21);
}

TEST_F(PlatformTest, SavesLandInOrderAndTheNewestWins) {
  for (int i = 1; i <= 500; ++i) {
    PlayerPrefs::SetInt("Gold", i);
    // The text grows with the number, so in the final file both must say 500; a mix of two saves
    // would show as a mismatch.
    PlayerPrefs::SetString("log", std::string(static_cast<std::size_t>(i), 'g'));
    PlayerPrefs::Save();
  }
  ASSERT_TRUE(PlayerPrefs::Flush());
  const json saved = json::parse(*ReadFile(dataDir() / "prefs.json"));
  EXPECT_EQ(saved["ints"]["Gold"], 500);
  EXPECT_EQ(saved["strings"]["log"].get<std::string>().size(), 500u);
  EXPECT_EQ(Listing(dataDir()), Strings{"prefs.json"});
}

TEST_F(PlatformTest, ALinkedStoreIsWrittenThroughItsTarget) {
  Write(dir() / "elsewhere" / "real.json", R"({"ints": {"Gold": 5}})");
  fs::create_directories(dataDir());
  // A relative target is resolved from the folder of the link, so this leads to real.json in
  // "elsewhere".
  fs::create_symlink("../elsewhere/real.json", dataDir() / "prefs.json");
  // Left behind by a write that was killed before its rename, beside the link and beside the target.
  Write(dataDir() / ".prefs.json.tmp-99-0", "torn");
  Write(dir() / "elsewhere" / ".real.json.tmp-99-1", "torn");
  Write(dataDir() / "notes.txt", "the player's own");

  EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 5);
  PlayerPrefs::SetInt("Gold", 6);
  ASSERT_TRUE(PlayerPrefs::Flush());
  // Renaming a finished file onto the link's own path would replace the link and leave the target
  // with the old value.
  EXPECT_TRUE(fs::is_symlink(dataDir() / "prefs.json"));
  EXPECT_EQ(json::parse(*ReadFile(dir() / "elsewhere" / "real.json"))["ints"]["Gold"], 6);
  // The torn temporary files are gone from both folders, while a file the store did not make
  // stays.
  EXPECT_EQ(Listing(dataDir()), (Strings{"notes.txt", "prefs.json"}));
  EXPECT_EQ(Listing(dir() / "elsewhere"), Strings{"real.json"});
}

TEST_F(PlatformTest, AFileWithSomeSectionsMissingIsNotDamaged) {
  // Lacks "ints" and "floats" and has a section the store does not know; neither is worth a log
  // line.
  Write(dataDir() / "prefs.json", R"({"strings": {"Graphics": "high"}, "extra": 1})");
  Debug::LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetString("Graphics"), "high");
  PlayerPrefs::SetInt("GraphicsSet", 2);
  PlayerPrefs::Save();
  PlayerPrefs::ResetForTests();
  EXPECT_EQ(PlayerPrefs::GetInt("GraphicsSet"), 2);
  EXPECT_TRUE(log.entries().empty());
  EXPECT_FALSE(fs::exists(dataDir() / "prefs.json.bad"));

  // Nor is the byte-order mark that an editor may have put before the text.
  Write(dataDir() / "prefs.json", "\xEF\xBB\xBF{\"ints\": {\"Gold\": 777}}");
  PlayerPrefs::ResetForTests();
  EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 777);
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(PlatformTest, PrefsFollowTheDataFolder) {
  PlayerPrefs::SetInt("here", 1);
  PlayerPrefs::Save();

  Application::SetPersistentDataPath(dir() / "other");
  // The new path takes effect without a reset: the store stops answering from the old folder's
  // values.
  EXPECT_FALSE(PlayerPrefs::HasKey("here"));
  PlayerPrefs::SetInt("there", 2);
  ASSERT_TRUE(PlayerPrefs::Flush());
  EXPECT_TRUE(fs::exists(dir() / "other" / "prefs.json"));

  // Going back reads the first file again, and what was set in between stays in the other folder.
  Application::SetPersistentDataPath(dataDir());
  EXPECT_EQ(PlayerPrefs::GetInt("here"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("there"));
}
