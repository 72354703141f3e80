// The shipped texts: every language file must answer every key the game looks up, with the same
// placeholders and markup, so that no screen shows a hole or an unfilled "{amount}" in one language.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Texts = std::map<std::string, std::string>;

const std::string kDir = std::string(LD_SOURCE_DIR) + "/assets/localization/";

/// A language file and, for languages that do not use Latin letters, the code-point range its
/// texts must use: a text left in English there is an untranslated line.
struct Language {
  const char* code;
  char32_t scriptFirst = 0;
  char32_t scriptLast = 0;
};

const Language kLanguages[] = {
    {"ar", 0x0600, 0x06FF}, {"cs"}, {"da"}, {"nl"}, {"en"}, {"fi"}, {"fr"},
    {"de"}, {"el", 0x0370, 0x03FF}, {"hi", 0x0900, 0x097F}, {"in"}, {"it"}, {"no"}, {"pl"},
    {"pt"}, {"ru", 0x0400, 0x04FF}, {"es"}, {"sv"}, {"th", 0x0E00, 0x0E7F}, {"tr"},
};

/// Keys whose text may read the same as in English: units and names that many languages share.
/// Every other text must be translated.
const std::set<std::string> kMayEqualEnglish = {
    "kg", "m.", "lb.", "arapaima", "barracuda", "cobia", "liopleurodon", "opthalmosaurus",
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Parses one language file, failing the test on anything but one flat object of non-blank
/// strings with unique keys (a repeated key would silently hide one of its texts).
Texts LoadLanguage(const std::string& code) {
  const std::string path = kDir + code + ".json";
  const std::string text = ReadFile(path);
  EXPECT_FALSE(text.empty()) << path << " is missing or empty";

  std::set<std::string> seen;
  std::vector<std::string> repeated;
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text, [&](int depth, nlohmann::json::parse_event_t event,
                                           nlohmann::json& parsed) {
      if (depth == 1 && event == nlohmann::json::parse_event_t::key &&
          !seen.insert(parsed.get<std::string>()).second) {
        repeated.push_back(parsed.get<std::string>());
      }
      return true;
    });
  } catch (const nlohmann::json::exception& e) {
    ADD_FAILURE() << path << ": " << e.what();
    return {};
  }
  EXPECT_TRUE(repeated.empty()) << code << " repeats key \"" << repeated.front() << "\"";

  Texts texts;
  if (!root.is_object()) {
    ADD_FAILURE() << path << " is not one JSON object";
    return texts;
  }
  for (const auto& [key, value] : root.items()) {
    if (!value.is_string()) {
      ADD_FAILURE() << code << ": \"" << key << "\" is not a string";
      continue;
    }
    const std::string s = value.get<std::string>();
    EXPECT_NE(s.find_first_not_of(" \t\r\n"), std::string::npos)
        << code << ": \"" << key << "\" is blank";
    texts[key] = s;
  }
  return texts;
}

/// The parts of a text that code fills or the text renderer interprets: "{0}", "{amount}",
/// "{global.level}", and markup tags such as "<br>" or "<#ffffff>". Sorted, repeats kept.
std::vector<std::string> Placeholders(const std::string& text) {
  static const std::regex token(R"(\{[^{}]*\}|<[^<>]*>)");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), token);
       it != std::sregex_iterator(); ++it) {
    found.push_back(it->str());
  }
  std::sort(found.begin(), found.end());
  return found;
}

bool UsesScript(const std::string& text, char32_t first, char32_t last) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t cp = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + k < text.size(); ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    if (cp >= first && cp <= last) return true;
    i += length;
  }
  return false;
}

TEST(LocalizationData, EveryLanguageTranslatesEveryKeyWithTheSamePlaceholders) {
  const Texts english = LoadLanguage("en");
  ASSERT_FALSE(english.empty());

  for (const Language& language : kLanguages) {
    const std::string code = language.code;
    if (code == "en") continue;
    SCOPED_TRACE(code);
    const Texts texts = LoadLanguage(code);

    for (const auto& [key, en] : english) {
      const auto it = texts.find(key);
      if (it == texts.end()) {
        ADD_FAILURE() << code << " lacks \"" << key << "\"";
        continue;
      }
      const std::string& text = it->second;
      EXPECT_EQ(Placeholders(text), Placeholders(en)) << code << ": \"" << key << "\"";
      if (kMayEqualEnglish.count(key) == 0) {
        EXPECT_NE(text, en) << code << ": \"" << key << "\" is left in English";
        if (language.scriptFirst != 0) {
          EXPECT_TRUE(UsesScript(text, language.scriptFirst, language.scriptLast))
              << code << ": \"" << key << "\" is not written in the language's script: " << text;
        }
      }
    }
    for (const auto& [key, text] : texts) {
      EXPECT_TRUE(english.count(key)) << code << " has \"" << key << "\", which English lacks";
    }
  }
}

TEST(LocalizationData, KeyRegistryListsExactlyTheShippedKeysEachWithAGroup) {
  const Texts english = LoadLanguage("en");
  const nlohmann::json registry = nlohmann::json::parse(ReadFile(kDir + "keys.json"));
  ASSERT_TRUE(registry.is_array());

  std::set<std::string> listed;
  for (const auto& entry : registry) {
    ASSERT_TRUE(entry.is_object() && entry.contains("key") && entry.contains("group"));
    const std::string key = entry["key"].get<std::string>();
    EXPECT_FALSE(entry["group"].get<std::string>().empty()) << key;
    EXPECT_TRUE(listed.insert(key).second) << "\"" << key << "\" is listed twice";
    EXPECT_TRUE(english.count(key)) << "\"" << key << "\" is registered but has no text";
  }
  for (const auto& [key, text] : english) {
    EXPECT_TRUE(listed.count(key)) << "\"" << key << "\" has a text but is not registered";
  }
}

}  // namespace
