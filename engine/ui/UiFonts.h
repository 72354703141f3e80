#pragma once
#include <string>

#include "engine/text/FontRegistry.h"
#include "engine/text/TextLayout.h"

/// The fonts and the layout cache every text of the canvas shares.
namespace UiFonts {
/// The shared registry, its folder set to the assets' Fonts folder on first use.
text::FontRegistry& Registry();
/// The shared layout with its cache of recent results.
text::TextLayout& Layout();
/// The font texts use when they name none.
const std::string& DefaultFontName();
void SetDefaultFontName(std::string name);
}  // namespace UiFonts
