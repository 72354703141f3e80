/*
 * Drives the settings view: language flags, sound switch and graphics tier. Choices go to the
 * profile, except the language, which is kept in PlayerPrefs by name and applied again when
 * profile data arrives. Show rebuilds the flags and redraws the icons from the profile.
 */
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/screens/settings/Settings.h"

#include <algorithm>
#include <string>

#include "engine/platform/PlayerPrefs.h"
#include "game/screens/menu/ScreenAccess.h"
#include "game/screens/settings/LanguageUIItem.h"
#include "game/shell/audio/SoundManager.h"

using namespace Screens;

void Settings::Awake() {
  // The shell sets the device's language while the profile loads; a language the player chose
  // here earlier takes its place once the profile is in.
  profileArrived_ = PlatformSDKs::OnDataRecieved.Subscribe([] { ApplySavedLanguage(); });
}

void Settings::Show() {
  if (content) content->SetActive(true);
  ClearLanguage();
  ShowLanguage();
  UpdateImg();
}

void Settings::Hide() {
  if (content) content->SetActive(false);
}

void Settings::Close() {
  if (_uiView) _uiView->HideView(EquipViewTypes::Settings);
}

void Settings::ClearLanguage() {
  for (const auto& item : languageItems)
    if (item) Destroy(item->gameObject());
  languageItems.clear();
}

// Appends to languageItems, so ClearLanguage must run first or the flags appear twice.
void Settings::ShowLanguage() {
  if (!languagePref || !languagePanel) return;
  // A flag without a language of its own has nothing to load; the shorter list decides.
  const std::size_t n = std::min(languageSprites.size(), languageTitles.size());
  for (std::size_t k = 0; k < n; ++k) {
    LanguageUIItem* item = languagePref(languagePanel.get());
    if (!item) continue;
    const SystemLanguage lang = languageTitles[k];
    item->Init(lang, languageSprites[k], lang == LocalizationManager::activeLanguage, this);
    languageItems.emplace_back(item);
  }
}

void Settings::UpdateImg() {
  const PlayerInfo* p = Profile();
  if (img_sound && sound.size() >= 2) img_sound->SetSprite(p && p->SFX() ? sound[0] : sound[1]);
  const int chosen = p ? p->Graphics() : 0;
  // Tiers count from 1 and icons from 0: tier 2 lights graf[1]. Tier 0, also used without a
  // profile, lights none.
  for (std::size_t k = 0; k < graf.size(); ++k)
    if (graf[k]) graf[k]->SetSprite(static_cast<int>(k) == chosen - 1 ? active : nonActive);
}

void Settings::UpdateLng() {
  // The text key is "38" followed by the index, so ttl[2] shows the text of "382".
  for (std::size_t i = 0; i < ttl.size(); ++i)
    if (ttl[i]) ttl[i]->SetText(L("38" + std::to_string(i)));
}

void Settings::btnSound() {
  PlayerInfo* p = Profile();
  if (!p) return;
  p->SetSFX(!p->SFX());
  // Tests the value after the flip: switching off stops what is playing, while switching on starts
  // nothing here.
  if (!p->SFX()) {
    SoundManager::StopMusic();
    SoundManager::StopAllPausableSounds();
  }
  UpdateImg();
}

void Settings::SetGraphicsTier(int tier) {
  if (PlayerInfo* p = Profile()) p->SetGraphics(tier);
  // Listeners get the tier even when no profile is there to keep it.
  setGraphics.Invoke(tier);
  UpdateImg();
}

void Settings::StoreLanguage(SystemLanguage language) {
  PlayerPrefs::SetString(kLanguagePref, std::string(ToString(language)));
  PlayerPrefs::Save();
}

// Finds the language whose ToString form equals the stored name; a name that matches none leaves
// the current language in place.
void Settings::ApplySavedLanguage() {
  auto* lm = LocalizationManager::Instance();
  if (!lm || !PlayerPrefs::HasKey(kLanguagePref)) return;
  const std::string name = PlayerPrefs::GetString(kLanguagePref);
  for (const auto& [lang, code] : lm->availableLang())
    if (ToString(lang) == name) {
      // Skips a needless reload when the saved language is already active.
      if (lang != LocalizationManager::activeLanguage) lm->SetLocale(lang);
      return;
    }
}
