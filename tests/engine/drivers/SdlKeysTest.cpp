/*
 * Two different SDL key codes must map to one engine key.
 */
#include <gtest/gtest.h>

#include "engine/drivers/sdl/SdlKeys.h"

TEST(SdlKeys, TheDesktopEscapeAndAPhonesBackKeyAreBothTheGamesBackKey) {
  EXPECT_EQ(KeyFromSdl(SDLK_ESCAPE), KeyCode::Escape);
  EXPECT_EQ(KeyFromSdl(SDLK_AC_BACK), KeyCode::Escape);
}
