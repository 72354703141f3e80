/*
 * Checks the settings view through its own buttons: sound, graphics tier and language. A click has
 * to change the stored value or the active language and also the picture or mark that shows it, so
 * the tests compare both. The language buttons are built from languageTitles when the view opens,
 * and a test that alters that list does so before opening.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/screens/menu/MenusStage.h"
#include "game/screens/settings/LanguageUIItem.h"
#include "game/screens/settings/Settings.h"

using namespace menus_test;

namespace {

class SettingsView : public MenusStage {
 protected:
  Settings* settings() { return menus_.settings; }
  void Open() { views_->ShowView(EquipViewTypes::Settings); }
  /// The languages whose buttons carry the in-use mark.
  std::vector<SystemLanguage> Marked() {
    // Collects in button order and keeps every marked item, so two marks at once would show up as
    // a longer list.
    std::vector<SystemLanguage> out;
    for (const auto& item : settings()->languageItems)
      if (item && item->active->gameObject()->activeSelf()) out.push_back(item->language);
    return out;
  }
  // Gives null when no button has the language. The callers use the result directly, so they must
  // ask for a language that is in the list.
  LanguageUIItem* Flag(SystemLanguage lang) {
    for (const auto& item : settings()->languageItems)
      if (item && item->language == lang) return item.get();
    return nullptr;
  }
};

TEST_F(SettingsView, SoundButtonSwitchesSoundAndMusicTogether) {
  Open();
  ASSERT_TRUE(profile().SFX());
  // Kept before the first click, so the second click has to bring back this very sprite.
  const SpriteRef on = settings()->img_sound->sprite();
  Click(settings()->img_sound->gameObject());
  EXPECT_FALSE(profile().SFX());
  EXPECT_EQ(settings()->img_sound->sprite(), settings()->sound[1]);
  Click(settings()->img_sound->gameObject());
  EXPECT_TRUE(profile().SFX());
  EXPECT_EQ(settings()->img_sound->sprite(), on);
}

TEST_F(SettingsView, GraphicsTierIsStoredAnnouncedAndMarked) {
  std::vector<int> announced;
  Subscription sub = Settings::setGraphics.Subscribe([&](int t) { announced.push_back(t); });
  // 0 stands for no choice, since tiers run from 1 to 3 and tier 1 belongs to button 0. All three
  // buttons must then look inactive.
  profile().SetGraphics(0);
  Open();
  for (const auto& b : settings()->graf) EXPECT_EQ(b->sprite(), settings()->nonActive) << "no tier chosen yet";
  // In this order each click picks a tier other than the current one, and the mark moves both down
  // and up.
  for (int tier : {3, 1, 2}) {
    Click(settings()->graf[tier - 1]->gameObject());
    EXPECT_EQ(profile().Graphics(), tier);
    // All three buttons are checked after each click, which also catches an old mark that was not
    // cleared.
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(settings()->graf[k]->sprite(), k == tier - 1 ? settings()->active : settings()->nonActive);
  }
  EXPECT_EQ(announced, (std::vector<int>{3, 1, 2}));
}

TEST_F(SettingsView, TwentyFlagsWithTheLanguageInUseMarked) {
  Open();
  EXPECT_EQ(settings()->languageItems.size(), 20u);
  EXPECT_EQ(Marked(), (std::vector<SystemLanguage>{LocalizationManager::activeLanguage}));
}

TEST_F(SettingsView, FlagLoadsItsLanguageAtOnceAndMovesTheMark) {
  Open();
  Click(Flag(SystemLanguage::German)->gameObject());
  // Checked before any frame has run: the language and its texts must be loaded within the click,
  // while the marks and titles below are given one frame.
  EXPECT_EQ(LocalizationManager::activeLanguage, SystemLanguage::German);
  EXPECT_EQ(Screens::L("Lakes"), "Seen");
  te_.Step(1);
  EXPECT_EQ(Marked(), (std::vector<SystemLanguage>{SystemLanguage::German}));
  EXPECT_EQ(settings()->ttl[0]->text(), "Einstellungen") << "the view's own texts follow";
  Click(Flag(SystemLanguage::English)->gameObject());
  te_.Step(1);
  EXPECT_EQ(Marked(), (std::vector<SystemLanguage>{SystemLanguage::English}));
  EXPECT_EQ(settings()->ttl[0]->text(), "Settings");
}

TEST_F(SettingsView, AFlagOfALanguageWithoutTextsLoadsItsNeighbour) {
  // Ukrainian has no texts of its own: Russian stands in, and no flag is Ukrainian's.
  settings()->languageTitles[0] = SystemLanguage::Ukrainian;
  Open();
  Click(settings()->languageItems[0]->gameObject());
  te_.Step(1);
  EXPECT_EQ(LocalizationManager::activeLanguage, SystemLanguage::Russian);
  // The mark lands on the button of the language really loaded, not on the one pressed.
  EXPECT_EQ(Marked(), (std::vector<SystemLanguage>{SystemLanguage::Russian}));
}

TEST_F(SettingsView, FlagsWithoutALanguageAreLeftOut) {
  // Shortening the list to five leaves the remaining button places without a language, and no item
  // may be made for them.
  settings()->languageTitles.resize(5);
  Open();
  EXPECT_EQ(settings()->languageItems.size(), 5u);
}

TEST_F(SettingsView, ChosenLanguageIsKeptForTheNextRun) {
  Open();
  Click(Flag(SystemLanguage::German)->gameObject());
  // The next run: the device's language is set first, then the profile arrives.
  LocalizationManager::Instance()->SetLocale(SystemLanguage::English);
  // English is active at this point, so German can only come back from what the click stored in
  // the profile. In the opposite order the device's language would have the last word.
  PlatformSDKs::OnDataRecieved.Invoke();
  EXPECT_EQ(LocalizationManager::activeLanguage, SystemLanguage::German);
}

}  // namespace
