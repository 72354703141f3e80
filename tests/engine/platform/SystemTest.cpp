/*
 * Checks how the host's language, data folder and hardware figures are worked out, by changing
 * what the code under test reads and comparing its answers. The inputs are environment variables,
 * explicit overrides and a made-up power supply folder. Application and SystemInfo are used
 * through static calls, so what one test sets can reach the next; the language and SystemInfo
 * tests therefore clear or reset their overrides. Environment changes go through ScopedEnv, which
 * undoes them when it leaves scope. The PlatformTest fixture supplies dir(), below which the
 * folder and battery tests keep their paths.
 */
#include <cstdlib>
#include <map>
#include <optional>

#include "PlatformFixture.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/SystemLanguage.h"

namespace fs = std::filesystem;

namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
 public:
  // A null value removes the variable, which is not the same as setting it to "": the locale table
  // below uses both.
  void Set(const char* name, const char* value) {
    // Only the first Set of a name records the old value. A test may set XDG_DATA_HOME twice, and
    // the second call must not save the test's own first value as the one to restore.
    if (!saved_.contains(name)) {
      const char* old = std::getenv(name);
      // The value is copied into a string because the pointer from getenv may no longer hold it
      // after a later setenv. nullopt records that the variable did not exist, so the destructor
      // can tell that from an empty value.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) {
      // The final 1 lets setenv replace an existing value; with 0 the host's own setting would
      // stay in force.
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // Runs even when a test leaves early through a failed ASSERT. Each name is saved once, so the
  // order in which the values go back does not matter.
  ~ScopedEnv() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  // Value of each touched variable before its first Set; nullopt means it was not set.
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace

TEST(SystemLanguageTest, CodesAndLocalesNameTheirLanguage) {
  struct Case {
    const char* code;
    SystemLanguage language;
  };
  // Letter case, '-' or '_' and endings such as ".UTF-8" or "@euro" make no difference to the
  // language. For Chinese the region or script does count: "zh_TW" and "zh-Hant-HK" are
  // Traditional, bare "zh" is neither form. "eng" and "russian" begin with the valid codes "en"
  // and "ru" but give Unknown, so the whole language part has to match, not just its first two
  // letters.
  const Case cases[] = {
      {"ru", SystemLanguage::Russian},
      {"ru_RU.UTF-8", SystemLanguage::Russian},
      {"RU-ru", SystemLanguage::Russian},
      {"pt-BR", SystemLanguage::Portuguese},
      {"pt_PT@euro", SystemLanguage::Portuguese},
      {"in", SystemLanguage::Indonesian},
      {"id_ID", SystemLanguage::Indonesian},
      {"nb_NO.UTF-8", SystemLanguage::Norwegian},
      {"nn", SystemLanguage::Norwegian},
      {"no", SystemLanguage::Norwegian},
      {"hi_IN", SystemLanguage::Hindi},
      {"el_GR", SystemLanguage::Greek},
      {"cs", SystemLanguage::Czech},
      {"he", SystemLanguage::Hebrew},
      {"iw", SystemLanguage::Hebrew},
      {"sr_RS@latin", SystemLanguage::SerboCroatian},
      {"hr", SystemLanguage::SerboCroatian},
      {"uk_UA", SystemLanguage::Ukrainian},
      {"be_BY", SystemLanguage::Belarusian},
      {"zh", SystemLanguage::Chinese},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh-Hans", SystemLanguage::ChineseSimplified},
      {"zh_TW", SystemLanguage::ChineseTraditional},
      {"zh-Hant-HK", SystemLanguage::ChineseTraditional},
      {"en_US.UTF-8", SystemLanguage::English},
      {"C", SystemLanguage::Unknown},
      {"C.UTF-8", SystemLanguage::Unknown},
      {"POSIX", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
      {"xx_XX", SystemLanguage::Unknown},
      {"eng", SystemLanguage::Unknown},
      {"russian", SystemLanguage::Unknown},
  };
  for (const Case& c : cases) {
    // The quotes keep the empty code visible in a failure message.
    EXPECT_EQ(SystemLanguageFromCode(c.code), c.language) << "'" << c.code << "'";
  }
}

TEST(SystemLanguageTest, NamesAreTheEnumerationsOwnSpelling) {
  EXPECT_EQ(ToString(SystemLanguage::Arabic), "Arabic");
  EXPECT_EQ(ToString(SystemLanguage::SerboCroatian), "SerboCroatian");
  EXPECT_EQ(ToString(SystemLanguage::Unknown), "Unknown");
  EXPECT_EQ(SystemLanguageFromName("ChineseTraditional"), SystemLanguage::ChineseTraditional);
  // Names are matched with their case, and a failed lookup is nullopt, not
  // SystemLanguage::Unknown, which is a valid result for the name "Unknown".
  EXPECT_EQ(SystemLanguageFromName("arabic"), std::nullopt);
  // Walks the enumeration by number, so it relies on the values running from 0 without gaps and on
  // Unknown being the last. A language placed after Unknown would not be visited.
  for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
    const auto language = static_cast<SystemLanguage>(i);
    EXPECT_EQ(SystemLanguageFromName(ToString(language)), language) << i;
  }
}

TEST(SystemLanguageTest, HostLocaleDecidesUnlessALanguageIsSet) {
  // The game of this table ships German, Russian, French, Thai and Spanish.
  struct Case {
    // In these four columns nullptr means the variable is unset and "" means it is set but empty.
    const char* language;
    const char* all;
    const char* messages;
    const char* lang;
    SystemLanguage expected;
  };
  const Case cases[] = {
      // LANGUAGE comes first; the first of its choices the game ships wins, whatever the locale says.
      {"es:fr", "de_DE.UTF-8", "ru_RU.UTF-8", "th_TH", SystemLanguage::Spanish},
      {"ja:uk_UA:fr_FR", "de_DE.UTF-8", nullptr, nullptr, SystemLanguage::French},
      {"xx::C:ru", nullptr, nullptr, "de_DE", SystemLanguage::Russian},
      // None of its choices shipped, or empty: the locale variables decide, LC_ALL first.
      {"ja:ko", "de_DE.UTF-8", "ru_RU.UTF-8", "fr_FR", SystemLanguage::German},
      {"", nullptr, "ru_RU.UTF-8", "fr_FR", SystemLanguage::Russian},
      {nullptr, "", "", "th_TH", SystemLanguage::Thai},
      // The first locale variable set is the user's locale even when the game lacks its language
      // (the game then speaks English); "C" names no language at all.
      {nullptr, "C", nullptr, "fr_FR", SystemLanguage::Unknown},
      {nullptr, "ja_JP", nullptr, "fr_FR", SystemLanguage::Japanese},
      {nullptr, nullptr, nullptr, nullptr, SystemLanguage::Unknown},
  };
  // A language set explicitly wins over the environment, so one left from elsewhere would decide
  // every row.
  Application::ClearSystemLanguage();
  Application::SetShippedLanguages({SystemLanguage::German, SystemLanguage::Russian, SystemLanguage::French,
                                    SystemLanguage::Thai, SystemLanguage::Spanish});
  for (const Case& c : cases) {
    // A new ScopedEnv for each row puts the host's values back before the next. All four variables
    // are set or removed each time, so the host's own locale cannot decide a row.
    ScopedEnv env;
    env.Set("LANGUAGE", c.language);
    env.Set("LC_ALL", c.all);
    env.Set("LC_MESSAGES", c.messages);
    env.Set("LANG", c.lang);
    EXPECT_EQ(Application::systemLanguage(), c.expected)
        << "LANGUAGE=" << (c.language ? c.language : "(unset)") << " expected " << ToString(c.expected);
  }
  Application::SetShippedLanguages({});
  ScopedEnv env;
  env.Set("LANGUAGE", nullptr);
  env.Set("LC_ALL", "de_DE");
  // LC_ALL says German, yet the explicit Turkish wins; once it is cleared, the locale decides
  // again.
  Application::SetSystemLanguage(SystemLanguage::Turkish);
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Turkish);
  Application::ClearSystemLanguage();
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::German);
  // With no list of shipped languages, every language the engine knows counts.
  env.Set("LANGUAGE", "ja:de");
  // LANGUAGE changed with no clear call in between and the answer follows, so the environment is
  // looked at again on each call. "ja" is the first choice and beats both "de" and LC_ALL.
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Japanese);
}

TEST_F(PlatformTest, DataFolderDefaultsToTheUsersDataHomeAndIsCreated) {
  ScopedEnv env;
  env.Set("XDG_DATA_HOME", (dir() / "xdg").c_str());
  // HOME is replaced too, so that the fallback tested further down lands below dir() and not in
  // the real home folder.
  env.Set("HOME", (dir() / "home").c_str());
  // An empty path asks for the default folder instead of a fixed one. The variables have to be in
  // place before this.
  Application::SetPersistentDataPath({});
  EXPECT_EQ(Application::persistentDataPath(), dir() / "xdg" / "lakediver");
  EXPECT_TRUE(fs::is_directory(dir() / "xdg" / "lakediver"));

  // A relative XDG_DATA_HOME counts as if it were not set, which leaves $HOME/.local/share as the
  // base.
  env.Set("XDG_DATA_HOME", "relative/is/ignored");
  Application::SetPersistentDataPath({});
  EXPECT_EQ(Application::persistentDataPath(), dir() / "home" / ".local" / "share" / "lakediver");
  EXPECT_TRUE(fs::is_directory(dir() / "home" / ".local" / "share" / "lakediver"));
}

TEST(SystemInfoTest, ReportsTheHostsRealFigures) {
  // Overrides left by another test would hide the host's figures.
  SystemInfo::ResetOverrides();
  EXPECT_GT(SystemInfo::processorCount(), 0);
  EXPECT_GT(SystemInfo::systemMemorySize(), 64);
  const float battery = SystemInfo::batteryLevel();
  // -1 is the reading when there is no battery; otherwise the charge is a fraction from 0 to 1,
  // not a percentage.
  EXPECT_TRUE(battery == -1.0f || (battery >= 0.0f && battery <= 1.0f)) << battery;
  EXPECT_FALSE(SystemInfo::deviceModel().empty());
  EXPECT_FALSE(SystemInfo::operatingSystem().empty());
}

TEST(SystemInfoTest, FiguresCanBeFaked) {
  SystemInfo::SetProcessorCountOverride(2);
  SystemInfo::SetSystemMemorySizeOverride(1024);
  SystemInfo::SetGraphicsMemorySize(512);
  SystemInfo::SetBatteryLevelOverride(0.25f);
  SystemInfo::SetDeviceModelOverride("Test Phone");
  EXPECT_EQ(SystemInfo::processorCount(), 2);
  EXPECT_EQ(SystemInfo::systemMemorySize(), 1024);
  EXPECT_EQ(SystemInfo::graphicsMemorySize(), 512);
  // 0.25 has an exact float form, so plain equality is enough here.
  EXPECT_EQ(SystemInfo::batteryLevel(), 0.25f);
  EXPECT_EQ(SystemInfo::deviceModel(), "Test Phone");
  SystemInfo::ResetOverrides();
  // Graphics memory gets its own call to go back to 0, apart from ResetOverrides.
  SystemInfo::SetGraphicsMemorySize(0);
  EXPECT_NE(SystemInfo::deviceModel(), "Test Phone");
}

TEST_F(PlatformTest, BatteryLevelComesFromBatteriesOnly) {
  const fs::path supplies = dir() / "power_supply";
  Write(supplies / "AC" / "type", "Mains\n");
  // If the type were not looked at, this capacity would read as a full battery, 1.0, instead of
  // the -1 expected below.
  Write(supplies / "AC" / "capacity", "100\n");
  SystemInfo::SetPowerSupplyFolder(supplies);
  EXPECT_EQ(SystemInfo::batteryLevel(), -1.0f);

  Write(supplies / "BAT1" / "type", "Battery\n");
  Write(supplies / "BAT1" / "capacity", "57\n");
  // "57" becomes 57 / 100 = 0.57 and the mains entry's 100 plays no part. The battery was written
  // after the folder was set, so the folder is read again on each call.
  EXPECT_FLOAT_EQ(SystemInfo::batteryLevel(), 0.57f);

  // This folder is not created here; a missing one reads as no battery and not as an error.
  SystemInfo::SetPowerSupplyFolder(dir() / "none");
  EXPECT_EQ(SystemInfo::batteryLevel(), -1.0f);
  SystemInfo::ResetOverrides();
}
