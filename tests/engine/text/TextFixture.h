#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/text/FontRegistry.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextShaper.h"

// A Latin primary font with the game's script fallbacks on the global list, as the game sets them up.
class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fonts.SetFontsFolder(std::string(LD_ASSETS_DIR) + "/Fonts");
    latin = fonts.LoadByName("NotoSans-Regular");
    arabic = fonts.LoadByName("NotoSansArabic-Regular");
    devanagari = fonts.LoadByName("NotoSansDevanagari-Regular");
    thai = fonts.LoadByName("NotoSansThai-Regular");
    ASSERT_TRUE(latin && arabic && devanagari && thai);
    for (const auto& f : {arabic, devanagari, thai}) fonts.AddGlobalFallback(f);
    settings.font = latin;
    settings.fontSize = 32;
  }

  text::FontRegistry fonts;
  text::FontRef latin, arabic, devanagari, thai;
  text::TextSettings settings;
};
