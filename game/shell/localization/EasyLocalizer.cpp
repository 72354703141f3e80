/*
 * Fills text components with localized strings and sets up fallback fonts for missing glyphs. A
 * label fills itself when enabled and again when the localizer reports a load; the font list is
 * read from JSON and then registered by the loader's Start.
 */
#include "game/shell/localization/EasyLocalizer.h"

#include "engine/core/Debug.h"
#include "engine/platform/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFonts.h"
#include "game/shell/localization/LocalizationManager.h"

void EasyLocalizer::OnEnable() {
  if (!text) text = GetComponent<Text>();
  // Subscribing and filling at once covers both orders: strings already loaded show now, later
  // ones arrive through the event.
  sub_ = LocalizationManager::onLoadedLocalizator.Subscribe([this] { Fill(); });
  Fill();
}

// The callback captures this object, so the subscription ends while the label is disabled.
void EasyLocalizer::OnDisable() { sub_.Reset(); }

void EasyLocalizer::Fill() {
  auto* lm = LocalizationManager::Instance();
  if (!lm || !lm->isLocalizerLoaded) return;
  if (Text* t = text.get()) t->SetText(lm->GetLocalizedValue(LocalizedKey));
}

FallbackFontsData FallbackFontsData::Load(const std::string& resourcePath) {
  FallbackFontsData data;
  const auto j = Resources::LoadJson(resourcePath);
  // An unusable file logs an error and yields an empty list, so callers need no failure path.
  if (!j || !j->is_object() || !j->contains("fallbackFonts") || !(*j)["fallbackFonts"].is_array()) {
    Debug::LogError("Fallback fonts list missing or unreadable: " + resourcePath);
    return data;
  }
  for (const auto& f : (*j)["fallbackFonts"])
    if (f.is_string()) data.fallbackFonts.push_back(f.get<std::string>());
  return data;
}

void FallbackFontsLoader::Start() {
  if (!fallbackFontsData) return;
  auto& registry = UiFonts::Registry();
  std::vector<text::FontRef> fonts;
  // Names the registry cannot load are left out; the rest keep the list's order.
  for (const auto& name : fallbackFontsData->fallbackFonts)
    if (auto f = registry.LoadByName(name)) fonts.push_back(f);
  if (!mainFont.empty()) {
    if (auto main = registry.LoadByName(mainFont))
      for (const auto& f : fonts) main->AddFallback(f);
  }
  // The fonts are registered globally even when a main font has already received them.
  for (const auto& f : fonts) registry.AddGlobalFallback(f);
}
