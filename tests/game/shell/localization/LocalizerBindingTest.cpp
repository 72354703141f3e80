/*
 * Ties localized labels, fallback fonts and the game config to the data they load. Each test makes
 * a TestEngine before any object, and what is built in a BuildScope is read after that scope
 * closes. A locale set on LocalizationManager reaches the text directly, while the font check
 * steps a frame first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFonts.h"
#include "game/shell/localization/EasyLocalizer.h"
#include "game/shell/bootstrap/GameConfig.h"
#include "game/shell/localization/LocalizationManager.h"

TEST(EasyLocalizer, FillsItsTextAndFollowsTheLanguage) {
  TestEngine te;
  auto* lm = GameObject::Create("Localization")->AddComponent<LocalizationManager>();
  lm->SetLocale(SystemLanguage::English);
  EasyLocalizer* bound;
  {
    BuildScope scope;
    GameObject* g = GameObject::Create("Label");
    g->AddComponent<Text>();
    bound = g->AddComponent<EasyLocalizer>();
    // The key goes in before the scope closes, because the text is read right after it with no
    // frame in between.
    bound->LocalizedKey = "claim";
  }
  Text* text = bound->GetComponent<Text>();
  const std::string english = text->text();
  EXPECT_FALSE(english.empty());
  lm->SetLocale(SystemLanguage::Russian);
  EXPECT_NE(text->text(), english);
  bound->SetEnabled(false);
  lm->SetLocale(SystemLanguage::English);
  EXPECT_NE(text->text(), english);  // a disabled binding no longer follows
}

TEST(FallbackFonts, ShippedListReachesTheGlobalListOnce) {
  TestEngine te;
  const FallbackFontsData data = FallbackFontsData::Load();
  ASSERT_EQ(data.fallbackFonts.size(), 3u);
  // Two loaders carry the same list, so a registration that did not skip duplicates would count 2
  // below.
  for (int i = 0; i < 2; ++i) {
    BuildScope scope;
    auto* loader = GameObject::Create("Fonts")->AddComponent<FallbackFontsLoader>();
    loader->mainFont = "NotoSans-Regular";
    loader->fallbackFontsData = &data;
  }
  te.Step();
  const auto& global = UiFonts::Registry().globalFallbacks();
  for (const auto& name : data.fallbackFonts) {
    auto font = UiFonts::Registry().LoadByName(name);
    ASSERT_TRUE(font) << name;
    EXPECT_EQ(std::count(global.begin(), global.end(), font), 1) << name;
  }
}

TEST(GameConfig, ShippedIconsNameEveryPicture) {
  TestEngine te;
  const GameConfig c = GameConfig::Load();
  EXPECT_EQ(c.icons.size(), 5u);
  EXPECT_FALSE(c.CategoryIcon(EquipmentCategory::Fishes).empty());
}
