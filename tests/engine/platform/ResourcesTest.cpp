/*
 * Checks how asset names are turned into files under the assets root, and that nothing outside it
 * can be reached by dots, absolute paths or links. Refused paths and broken JSON are logged as
 * errors, while an asset that is merely missing gives an empty result in silence. The tests place
 * real files outside the root, so a refusal cannot be mistaken for a file that is not there.
 */
#include "PlatformFixture.h"
#include "engine/core/Debug.h"

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

TEST_F(PlatformTest, ResourcesRefusePathsThatLeaveTheRoot) {
  Write(dir() / "secret.json", R"({"stolen":true})");
  Write(assetsDir() / "a" / "ok.json", "{}");
  fs::create_symlink(dir() / "secret.json", assetsDir() / "escape.json");
  // Leads back to the folder above, so "up/secret.json" leaves the root without a single dot-dot.
  fs::create_directory_symlink(dir(), assetsDir() / "up");
  const std::string secretAbsolute = (dir() / "secret.json").string();

  for (const std::string& path : {std::string("../secret.json"), std::string("../secret"), secretAbsolute,
                                 std::string("/etc/passwd"), std::string("a/../../secret.json"),
                                 std::string("escape.json"), std::string("up/secret.json")}) {
    SCOPED_TRACE(path);
    // A new capture for each path, so an earlier message cannot satisfy the check.
    Debug::LogCapture log;
    EXPECT_EQ(Resources::LoadText(path), std::nullopt);
    EXPECT_EQ(Resources::LoadJson(path), std::nullopt);
    EXPECT_FALSE(Resources::Exists(path));
    EXPECT_TRUE(log.Contains("Resources: refused path outside the assets root: " + path, Debug::LogType::Error));
  }
}

TEST_F(PlatformTest, ResourcesRefuseAnExtensionThatIsALinkOutOfTheRoot) {
  Write(dir() / "secret.json", "{}");
  fs::create_symlink(dir() / "secret.json", assetsDir() / "config.json");
  Debug::LogCapture log;
  // "config" itself lies inside the root; only the name with its extension added is a link that
  // leads out. Each candidate therefore needs its own check, and the message names "config.json".
  EXPECT_EQ(Resources::LoadText("config"), std::nullopt);
  EXPECT_TRUE(log.Contains("Resources: refused path outside the assets root: config.json", Debug::LogType::Error));
}

TEST_F(PlatformTest, ResourcesFindAssetsByNameWithOrWithoutExtension) {
  Write(assetsDir() / "Passports" / "Guns.json", "[1]");
  // The length is given because the first byte is NUL, which would end a plain literal at once.
  Write(assetsDir() / "tasks.bytes", std::string("\x00\x01\xff", 3));
  Write(assetsDir() / "notes.txt", "plain");
  Write(assetsDir() / "both", "bare");
  Write(assetsDir() / "both.json", "json");

  Debug::LogCapture log;
  EXPECT_EQ(Resources::LoadText("Passports/Guns"), "[1]");
  EXPECT_EQ(Resources::LoadText("Passports/Guns.json"), "[1]");
  EXPECT_EQ(Resources::LoadText("notes"), "plain");
  // The exact name wins over the one with an extension added.
  EXPECT_EQ(Resources::LoadText("both"), "bare");
  EXPECT_EQ(Resources::LoadBytes("tasks"), (std::vector<uint8_t>{0x00, 0x01, 0xff}));
  EXPECT_EQ(Resources::LoadJson("Passports/Guns"), nlohmann::json::array({1}));
  EXPECT_TRUE(Resources::Exists("Passports/Guns"));

  EXPECT_EQ(Resources::LoadText("missing"), std::nullopt);
  // A folder is not an asset, even though its name exists.
  EXPECT_EQ(Resources::LoadText("Passports"), std::nullopt);
  EXPECT_FALSE(Resources::Exists("missing"));
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(PlatformTest, ResourcesReportTextThatIsNotJson) {
  Write(assetsDir() / "broken.json", "{\"a\": ");
  Debug::LogCapture log;
  // Unlike a missing asset, one that exists but cannot be parsed is logged.
  EXPECT_EQ(Resources::LoadJson("broken"), std::nullopt);
  EXPECT_EQ(log.Count(Debug::LogType::Error), 1);
  EXPECT_TRUE(log.ContainsSubstring("broken"));
}

TEST_F(PlatformTest, LoadAllListsEveryFileBelowTheFolderInPathOrder) {
  for (const char* name : {"Passports/b.json", "Passports/Offers/z.json", "Passports/a.json",
                           "Passports/Offers/a.json", "Other/x.json", "Passports.json"}) {
    // Each file holds its own name, so its text tells which file was read.
    Write(assetsDir() / name, name);
  }
  // Capitals sort before small letters, so "Offers" comes ahead of "a.json". "Passports.json" lies
  // beside the folder and is left out.
  const Strings expected{"Passports/Offers/a.json", "Passports/Offers/z.json", "Passports/a.json",
                         "Passports/b.json"};
  EXPECT_EQ(Resources::LoadAll("Passports"), expected);
  EXPECT_EQ(Resources::LoadAll("Passports/"), expected);

  const std::vector<Resources::TextResource> texts = Resources::LoadAllText("Passports");
  ASSERT_EQ(texts.size(), expected.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].path, expected[i]);
    EXPECT_EQ(texts[i].text, expected[i]);
    // The listed paths can be passed straight back to LoadText.
    EXPECT_EQ(Resources::LoadText(texts[i].path), texts[i].text);
  }
  EXPECT_TRUE(Resources::LoadAll("Nothing").empty());
}

TEST_F(PlatformTest, LoadAllLeavesOutLinksThatLeadOutOfTheRoot) {
  Write(dir() / "secret.json", "{}");
  Write(assetsDir() / "Sounds" / "a.json", "{}");
  fs::create_symlink(dir() / "secret.json", assetsDir() / "Sounds" / "b.json");
  Debug::LogCapture log;
  EXPECT_EQ(Resources::LoadAll("Sounds"), Strings{"Sounds/a.json"});
  EXPECT_TRUE(Resources::LoadAll("..").empty());
  // The skipped link and the refused ".." are both told, which makes two.
  EXPECT_EQ(log.Count(Debug::LogType::Error), 2);
}
