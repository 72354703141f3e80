/*
 * Holds the texts of one language and answers key lookups from them. SetLocale picks a supported
 * language, has LoadLocalization and LoadCode read its JSON file, then raises onLoadedLocalizator
 * so listeners can fetch their texts again. Reads go through Lookup, which tolerates small
 * differences in the key, and ApplyVariables, which fills "{global.x}" in a copy of the text. The
 * file list must be filled, by Awake or beforehand, before a locale is set.
 * LocalizationTextFormatter adds a second step that fills placeholders from the caller's own list.
 */
#include "game/shell/localization/LocalizationManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/TextCase.h"
#include "engine/core/TextFormat.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Engine.h"

namespace {
// Cuts at the first dot after the last slash: "localization/en.json" gives "en", and
// "pt.extra.json" gives "pt".
std::string FileCode(const std::string& path) {
  auto slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  auto dot = name.find('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// The sizes are compared first because std::equal reads as many characters from b as a has.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower is undefined for negative values, which bytes beyond ASCII have where
           // char is signed, hence the casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Text of blanks only gives "". Otherwise e is found too: for " ab " b is 1 and e is 2, so two
// characters are kept.
std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}
}  // namespace

// Each code must equal the start of a file name, as LoadCode finds the file by it; Indonesian is
// looked up as "in". A language absent from this table gets English in SetLocale, apart from the
// two mapped to Russian there.
LocalizationManager::LocalizationManager()
    : availableLang_{{SystemLanguage::Arabic, "ar"},     {SystemLanguage::Czech, "cs"},   {SystemLanguage::Danish, "da"},
                     {SystemLanguage::Dutch, "nl"},      {SystemLanguage::English, "en"}, {SystemLanguage::Finnish, "fi"},
                     {SystemLanguage::French, "fr"},     {SystemLanguage::German, "de"},  {SystemLanguage::Greek, "el"},
                     {SystemLanguage::Hindi, "hi"},      {SystemLanguage::Indonesian, "in"},
                     {SystemLanguage::Italian, "it"},    {SystemLanguage::Norwegian, "no"},
                     {SystemLanguage::Polish, "pl"},     {SystemLanguage::Portuguese, "pt"},
                     {SystemLanguage::Russian, "ru"},    {SystemLanguage::Spanish, "es"},
                     {SystemLanguage::Swedish, "sv"},    {SystemLanguage::Thai, "th"},    {SystemLanguage::Turkish, "tr"}} {}

void LocalizationManager::Awake() {
  // A second instance removes its own object and returns before touching s_instance, so the first
  // one stays registered.
  if (s_instance && s_instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  s_instance = this;
  DontDestroyOnLoad(gameObject());
  // A list that was already filled is kept; the resource folder is listed only when there is none.
  if (localizationJsonFiles.empty()) localizationJsonFiles = Resources::LoadAll("localization");
}

void LocalizationManager::OnDestroy() {
  // A duplicate destroyed by Awake also ends here, and must not unregister the live instance.
  if (s_instance.get() == this) s_instance.reset();
}

void LocalizationManager::SetLocale(SystemLanguage language) {
  SystemLanguage chosen = SystemLanguage::English;
  for (const auto& [lang, code] : availableLang_)
    if (lang == language) chosen = language;
  // This comes after the table search because it overrides the English default that search leaves
  // for these two languages.
  if (language == SystemLanguage::Ukrainian || language == SystemLanguage::Belarusian) chosen = SystemLanguage::Russian;
  // Names the language chosen, not the texts loaded: it stays the same when LoadLocalization falls
  // back to English.
  activeLanguage = chosen;
  LoadLocalization(chosen);
  onLoadedLocalizator.Invoke();
}

// Returns true also when English stood in for the requested language; false means that neither
// file could be used.
bool LocalizationManager::LoadLocalization(SystemLanguage language) {
  std::string code = "en";
  for (const auto& [lang, c] : availableLang_)
    if (lang == language) code = c;
  if (LoadCode(code, std::string(ToString(language)))) return true;
  // Without its texts the game would show nothing at all: English stands in.
  if (code != "en") {
    Debug::LogWarning("Falling back to English texts");
    if (LoadCode("en", "English")) return true;
  }
  // Keep whatever texts are there (none at start) and let the game go on rather than wait for ever.
  Debug::LogError("No localization texts could be loaded");
  // Raised on failure as well, so the flag tells that loading has ended, not that there are texts.
  isLocalizerLoaded = true;
  return false;
}

bool LocalizationManager::LoadCode(const std::string& code, const std::string& languageName) {
  // A failed load leaves the texts empty, as the language's texts are gone either way.
  localizedData_.clear();
  variables_.clear();
  const std::string* file = nullptr;
  for (const auto& f : localizationJsonFiles) {
    // The size test keeps size() - 5 from wrapping around on short paths. The code matches in
    // either case but the extension does not: "EN.json" serves "en", "en.JSON" is passed over. The
    // first match wins.
    if (EqualsIgnoreCase(FileCode(f), code) && f.size() > 5 && f.substr(f.size() - 5) == ".json") {
      file = &f;
      break;
    }
  }
  if (!file) {
    Debug::LogWarning(Format("Localization file not found for language: {0} ({1})", languageName, code));
    return false;
  }
  const auto text = Resources::LoadText(*file);
  if (!text) {
    Debug::LogWarning(Format("Localization file not found for language: {0} ({1})", languageName, code));
    return false;
  }
  // Entries are gathered in a local map and moved over only when the whole file is good. One value
  // that is not a string rejects the file, so a half-read language never shows.
  std::map<std::string, std::string, std::less<>> data;
  try {
    const auto j = nlohmann::json::parse(*text);
    if (!j.is_object()) throw std::runtime_error("the file is not one JSON object");
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (!it.value().is_string()) throw std::runtime_error("the text of \"" + it.key() + "\" is not a string");
      data[it.key()] = it.value().get<std::string>();
    }
  } catch (const std::exception& e) {
    Debug::LogError("Error parsing localization JSON for " + code + ": " + e.what());
    return false;
  }
  localizedData_ = std::move(data);
  variables_.clear();
  isLocalizerLoaded = true;
  Debug::Log(Format("{0} localizable data found for {1}", static_cast<int>(localizedData_.size()), code));
  return true;
}

// Tries the key as given, in lower case, without its last character, and then both together:
// "Play:" tries "Play:", "play:", "Play", "play". Stored keys are not lowered, so "play" does not
// find a stored "Play". The result points into localizedData_ and is valid only until the next
// load.
const LocalizationManager::Entry* LocalizationManager::Lookup(std::string_view key) const {
  auto find = [&](std::string_view k) -> const Entry* {
    auto it = localizedData_.find(k);
    return it == localizedData_.end() ? nullptr : &*it;
  };
  if (auto* v = find(key)) return v;
  if (auto* v = find(ToLower(key))) return v;
  // A key of one character is not shortened, as that would look up the empty key.
  if (key.size() > 1) {
    const auto shorter = key.substr(0, key.size() - 1);
    if (auto* v = find(shorter)) return v;
    if (auto* v = find(ToLower(shorter))) return v;
  }
  return nullptr;
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
  const Entry* found = Lookup(key);
  if (!found) {
    Debug::LogWarning("Localization key not found: " + std::string(key));
    return "";
  }
  // Variables belong to the stored key the text was found under.
  return ApplyVariables(found->first, found->second);
}

std::string LocalizationManager::ApplyVariables(std::string_view key, std::string text) const {
  auto it = variables_.find(key);
  if (it == variables_.end()) return text;
  for (const auto& [name, value] : it->second) {
    const std::string placeholder = "{global." + name + "}";
    // The search resumes behind the inserted value, so a value that contains its own placeholder
    // cannot loop for ever.
    for (std::size_t pos = text.find(placeholder); pos != std::string::npos; pos = text.find(placeholder, pos + value.size()))
      text.replace(pos, placeholder.size(), value);
  }
  return text;
}

// Needs the exact stored key, without the tolerance of Lookup, and ignores an unknown one
// silently. No event is raised, so a text already on screen has to be fetched again by its owner.
// LoadCode drops all variables, so they must be set again after a change of language.
void LocalizationManager::SetVariable(const std::string& key, const std::string& varName, const std::string& value) {
  auto it = localizedData_.find(key);
  if (it == localizedData_.end()) return;
  const std::string before = ApplyVariables(key, it->second);
  // The stored text stays a template, so the variable can be set again with another value.
  auto& vars = variables_[key];
  bool replaced = false;
  for (auto& [n, v] : vars)
    if (n == varName) {
      v = value;
      replaced = true;
    }
  if (!replaced) vars.emplace_back(varName, value);
  Debug::Log(Format("{0} => {1} => {2}", true, before, ApplyVariables(key, it->second)));
}

std::string LocalizationTextFormatter::Format(std::string_view key,
                                              const std::vector<std::pair<std::string, std::string>>& vars) {
  auto* lm = LocalizationManager::Instance();
  if (!lm) return "";
  // The manager's global variables are filled first; the caller's list only sees the placeholders
  // they left.
  return FormatText(lm->GetLocalizedValue(key), vars);
}

// Makes one pass per variable: "{Count} of {global.max}" with count=3 and max=5 becomes "3 of 5".
// An inserted value is not scanned again in its own pass, but later variables do scan it, so the
// order of vars can matter.
std::string LocalizationTextFormatter::FormatText(std::string text,
                                                  const std::vector<std::pair<std::string, std::string>>& vars) {
  for (const auto& [rawName, value] : vars) {
    const std::string name = Trim(rawName);
    // An empty name would otherwise match "{}".
    if (name.empty()) continue;
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
      if (text[i] == '{') {
        const auto close = text.find('}', i + 1);
        if (close != std::string::npos) {
          std::string inner = text.substr(i + 1, close - i - 1);
          if (inner.rfind("global.", 0) == 0) inner = inner.substr(7);
          // Case is ignored but blanks inside the braces are not: "{ count }" stays as it is.
          if (EqualsIgnoreCase(Trim(inner), name) && Trim(inner) == inner) {
            out += value;
            i = close + 1;
            continue;
          }
        }
      }
      // An unmatched brace is copied alone and the scan moves on by one, so "{{count}" with
      // count=3 gives "{3".
      out += text[i++];
    }
    text = std::move(out);
  }
  return text;
}
