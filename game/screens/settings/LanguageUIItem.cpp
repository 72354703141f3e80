/*
 * A press on the flag stores its language and requests the locale; once the texts arrive, the
 * pressed item has its settings view rebuild all flags, itself included.
 */
#include "game/screens/settings/LanguageUIItem.h"

#include "engine/ui/Button.h"
#include "game/screens/settings/Settings.h"
#include "game/shell/localization/LocalizationManager.h"

void LanguageUIItem::Init(SystemLanguage lng, const SpriteRef& lngSprite, bool isActive, Settings* owner) {
  language = lng;
  if (active) active->gameObject()->SetActive(isActive);
  if (langImg) langImg->SetSprite(lngSprite);
  settings = owner;
  if (auto* button = GetComponent<Button>()) {
    // Dropping earlier listeners keeps a repeated Init from changing the language twice per press.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this, lng] { ChangeLanguage(lng); });
  }
}

void LanguageUIItem::ChangeLanguage(SystemLanguage lng) {
  // Raised before SetLocale, so a load that finishes within that call is still noticed.
  isWaiting = true;
  Settings::StoreLanguage(lng);
  if (auto* lm = LocalizationManager::Instance()) lm->SetLocale(lng);
}

void LanguageUIItem::OnLoadedLocalizator() {
  if (!isWaiting) return;
  isWaiting = false;
  if (settings) {
    settings->ClearLanguage();
    settings->ShowLanguage();
  }
}

void LanguageUIItem::OnEnable() {
  loaded_ = LocalizationManager::onLoadedLocalizator.Subscribe([this] { OnLoadedLocalizator(); });
}

void LanguageUIItem::OnDisable() { loaded_.Reset(); }
