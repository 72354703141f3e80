/*
 * Tests how LocalizationManager picks a language file, looks up keys and fills in variables. Each
 * test gets a fresh set of small files in the engine's data folder, and Resources is pointed at
 * them before the manager is created. SetLocale loads the texts, so the tests call it before any
 * lookup.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"
#include "game/shell/localization/LocalizationManager.h"

namespace {
/// A localization manager over a small set of files written for the test.
class LocalizationFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = te_.dataDir() / "assets";
    std::filesystem::create_directories(root_ / "localization");
    Write("en.json", R"({"claim":"Claim","lb":"Board","Shop":"Shop {global.item}","MILESTONE":"{current} of {Target}"})");
    Write("RU.json", R"({"claim":"Забрать","lb":"Таблица"})");
    // Well-formed JSON, but the value is a number where a text is needed, so loading it reports a
    // parsing error.
    Write("de.json", R"({"claim": 5})");
    Resources::SetRoot(root_);
    lm_ = GameObject::Create("Localization")->AddComponent<LocalizationManager>();
  }
  // The resource root is shared by later tests, so it goes back to the normal assets.
  void TearDown() override { Resources::SetRoot(TestEngine::AssetsRoot()); }
  // The temporary stream closes at the end of the statement, so the text is in the file before
  // anything loads it.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(root_ / "localization" / name) << text;
  }
  TestEngine te_;
  std::filesystem::path root_;
  LocalizationManager* lm_ = nullptr;
};
}  // namespace

TEST_F(LocalizationFixture, LanguageChoiceAndFallbacks) {
  struct Case {
    SystemLanguage device;
    const char* claim;
  };
  const Case cases[] = {
      {SystemLanguage::Russian, "Забрать"},  // the file name matches the code ignoring case
      {SystemLanguage::Ukrainian, "Забрать"}, {SystemLanguage::Belarusian, "Забрать"},
      {SystemLanguage::Japanese, "Claim"},    {SystemLanguage::English, "Claim"},
      {SystemLanguage::German, "Claim"},      // broken file: English stands in
      {SystemLanguage::French, "Claim"},      // missing file: English stands in
  };
  for (const auto& c : cases) {
    lm_->SetLocale(c.device);
    EXPECT_EQ(lm_->GetLocalizedValue("claim"), c.claim) << ToString(c.device);
    EXPECT_TRUE(lm_->isLocalizerLoaded);
  }
  // The log tells the two English fallbacks apart: a missing file gives a warning, a broken one a
  // parsing error.
  EXPECT_TRUE(te_.log().Contains("Localization file not found for language: French (fr)", Debug::LogType::Warning));
  EXPECT_TRUE(te_.log().ContainsSubstring("Error parsing localization JSON for de: "));
}

TEST_F(LocalizationFixture, LookupOrderAndFormatting) {
  lm_->SetLocale(SystemLanguage::English);
  for (const char* key : {"claim", "Claim", "CLAIM"}) EXPECT_EQ(lm_->GetLocalizedValue(key), "Claim") << key;
  // The trailing dot is dropped before the lookup, so this finds the entry lb.
  EXPECT_EQ(lm_->GetLocalizedValue("lb."), "Board");
  EXPECT_EQ(lm_->GetLocalizedValue("x"), "");
  EXPECT_TRUE(te_.log().Contains("Localization key not found: x", Debug::LogType::Warning));
  // Placeholder names ignore case, so target fills {Target}; the pair with a blank name has no
  // effect on the result.
  EXPECT_EQ(LocalizationTextFormatter::Format("MILESTONE", {{"current", "3"}, {" ", "z"}, {"target", "8"}}), "3 of 8");
}

TEST_F(LocalizationFixture, GlobalVariableCanBeSetAgainAndIsLostOnLanguageChange) {
  lm_->SetLocale(SystemLanguage::English);
  lm_->SetVariable("Shop", "item", "Fins");
  EXPECT_EQ(lm_->GetLocalizedValue("Shop"), "Shop Fins");
  // The second value can only take effect if the placeholder survives the first, so setting a
  // variable must not overwrite the stored template.
  lm_->SetVariable("Shop", "item", "Mask");
  EXPECT_EQ(lm_->GetLocalizedValue("Shop"), "Shop Mask");
  // Even the same language loads the texts anew, which discards the variable and shows the bare
  // placeholder again.
  lm_->SetLocale(SystemLanguage::English);
  EXPECT_EQ(lm_->GetLocalizedValue("Shop"), "Shop {global.item}");
}
