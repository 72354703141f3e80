/*
 * Checks the game's text keys against its language files. KeysInCode collects literal keys from
 * the sources, CatalogueKeys derives more from the catalogue records, and the test joins both and
 * looks each one up in each language through Finds. Everything is read from the source tree at run
 * time, so a new key or record is covered without editing this test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {
const fs::path kRoot = LD_SOURCE_DIR;
const char* const kCodes[] = {"ar", "cs", "da", "nl", "en", "fi", "fr", "de", "el", "hi",
                              "in", "it", "no", "pl", "pt", "ru", "es", "sv", "th", "tr"};

// A file that cannot be opened yields an empty string. The JSON parser throws on that, so a
// missing language file fails the test.
std::string Read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

/// The keys of every language file, by code.
std::map<std::string, std::set<std::string>> LanguageKeys() {
  std::map<std::string, std::set<std::string>> out;
  for (const char* code : kCodes) {
    const auto j = nlohmann::json::parse(Read(kRoot / "assets/localization" / (std::string(code) + ".json")));
    for (auto it = j.begin(); it != j.end(); ++it) out[code].insert(it.key());
  }
  return out;
}

/// A key is found the way the game finds it: as given, in lower case, or without its last character.
bool Finds(const std::set<std::string>& keys, const std::string& key) {
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  if (keys.count(key) || keys.count(lower(key))) return true;
  // "Title:" is found this way under "Title" or "title". A key of one character is not shortened,
  // as nothing would remain to look up.
  if (key.size() > 1) {
    const std::string shorter = key.substr(0, key.size() - 1);
    return keys.count(shorter) || keys.count(lower(shorter));
  }
  return false;
}

/// Every key the game's code looks up with a literal, through the lookup forms the code uses.
std::set<std::string> KeysInCode() {
  // The first group captures the argument of a lookup call, the second a value assigned to
  // LocalizedKey; one match fills just one of them. The word boundary stops longer names that
  // merely end in L from matching. Escapes stay as written in the source.
  static const std::regex forms(
      R"re((?:GetLocalizedValue|LocalizationTextFormatter::Format|Localized|LocalizedText|\bL)\(\s*"((?:[^"\\]|\\.)*)")re"
      R"re(|LocalizedKey\s*=\s*"((?:[^"\\]|\\.)*)")re");
  std::set<std::string> keys;
  for (const char* dir : {"game", "app"}) {
    for (const auto& e : fs::recursive_directory_iterator(kRoot / dir)) {
      if (!e.is_regular_file()) continue;
      const auto ext = e.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      const std::string text = Read(e.path());
      for (std::sregex_iterator it(text.begin(), text.end(), forms), end; it != end; ++it) {
        const std::string key = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
        if (!key.empty()) keys.insert(key);
      }
    }
  }
  return keys;
}

/// The title and description keys of every catalogue record the game shows.
std::set<std::string> CatalogueKeys() {
  static const std::set<std::string> unshown = {"Containers", "Person"};
  std::set<std::string> keys;
  for (const auto& e : fs::recursive_directory_iterator(kRoot / "assets/Passports")) {
    if (e.path().extension() != ".json") continue;
    for (const auto& r : nlohmann::json::parse(Read(e.path()))) {
      if (unshown.count(r.value("equipmentCategory", ""))) continue;
      std::string type = r.value("equipmentType", "");
      std::string lower = type;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      // A record of type "Carp" asks for "carp" as its title and "Carp_desc" as its description.
      keys.insert(lower);
      keys.insert(type + "_desc");
    }
  }
  return keys;
}
}  // namespace

TEST(KeyRegistry, EveryKeyTheGameLooksUpExistsInAllLanguages) {
  const auto languages = LanguageKeys();
  auto keys = KeysInCode();
  ASSERT_FALSE(keys.empty());
  const auto catalogue = CatalogueKeys();
  // Guards against a vacuous pass: if the records were not found, there would be few or no keys to
  // miss.
  ASSERT_GT(catalogue.size(), 100u);
  keys.insert(catalogue.begin(), catalogue.end());
  for (const auto& [code, present] : languages) {
    std::vector<std::string> missing;
    for (const auto& k : keys)
      if (!Finds(present, k)) missing.push_back(k);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(missing.empty()) << code << " lacks " << missing.size() << " keys, first: " << missing.front();
  }
}
