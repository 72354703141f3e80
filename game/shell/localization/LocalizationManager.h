#pragma once
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/Component.h"

/// The texts of the current language, looked up by key. Single instance, kept across scene loads.
class LocalizationManager : public Component {
 public:
  static LocalizationManager* Instance() { return s_instance.get(); }

  /// Raised after every change of language, also when the load failed.
  static inline Event<> onLoadedLocalizator;
  static inline SystemLanguage activeLanguage = SystemLanguage::English;

  /// Set by the first successful load, never cleared.
  bool isLocalizerLoaded = false;
  /// The shipped text files, by resource path; the file name (without extension) is the code.
  std::vector<std::string> localizationJsonFiles;

  LocalizationManager();

  void Awake() override;
  void OnDestroy() override;
  bool wantsFrameCalls() const override { return false; }

  /// Chooses and loads a language, then raises onLoadedLocalizator.
  void SetLocale(SystemLanguage language);
  /// The text of a key in the current language (never null; "" when missing).
  std::string GetLocalizedValue(std::string_view key) const;
  /// Fills the global placeholder "{global.<varName>}" of one text until the language changes.
  void SetVariable(const std::string& key, const std::string& varName, const std::string& value);

  /// The language table: system language to file code, in the game's order.
  const std::vector<std::pair<SystemLanguage, std::string>>& availableLang() const { return availableLang_; }
  const std::map<std::string, std::string, std::less<>>& localizedData() const { return localizedData_; }

 private:
  bool LoadLocalization(SystemLanguage language);
  bool LoadCode(const std::string& code, const std::string& languageName);
  using Entry = std::pair<const std::string, std::string>;
  const Entry* Lookup(std::string_view key) const;
  std::string ApplyVariables(std::string_view key, std::string text) const;

  static inline Ref<LocalizationManager> s_instance;
  std::vector<std::pair<SystemLanguage, std::string>> availableLang_;
  std::map<std::string, std::string, std::less<>> localizedData_;
  /// key -> (variable name -> value); the stored texts stay templates.
  std::map<std::string, std::vector<std::pair<std::string, std::string>>, std::less<>> variables_;
};

/// Fills named placeholders "{name}" / "{global.name}" of a localized text.
class LocalizationTextFormatter {
 public:
  static std::string Format(std::string_view key, const std::vector<std::pair<std::string, std::string>>& vars);
  /// The same on a given text instead of a key.
  static std::string FormatText(std::string text, const std::vector<std::pair<std::string, std::string>>& vars);
};
