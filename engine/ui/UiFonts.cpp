/*
 * Hands out one shared registry, layout and default font name; the layout and the name are built
 * on their first use.
 */
#include "engine/ui/UiFonts.h"

#include "engine/platform/Resources.h"

namespace UiFonts {
namespace {
std::string& DefaultName() {
  static std::string name = "NotoSans-Regular";
  return name;
}
}  // namespace

text::FontRegistry& Registry() {
  text::FontRegistry& r = text::FontRegistry::Shared();
  // A folder set earlier is kept; just an empty one is filled in.
  if (r.fontsFolder().empty()) r.SetFontsFolder((Resources::Root() / "Fonts").string());
  return r;
}

text::TextLayout& Layout() {
  static text::TextLayout layout(text::FontRegistry::Shared(), 4096);
  return layout;
}

const std::string& DefaultFontName() { return DefaultName(); }
void SetDefaultFontName(std::string name) { DefaultName() = std::move(name); }

}  // namespace UiFonts
