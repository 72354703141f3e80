/*
 * Lays out a string for its rectangle and emits the glyphs as mesh data. Setters that alter a
 * field call Changed, which drops the cached parse, layout and measurements; the const getters
 * rebuild these on demand in mutable fields. Populate draws from layout(), while the preferred
 * sizes run separate layouts at the nominal font size, without best fit.
 */
#include "engine/ui/Text.h"

#include "engine/text/RichText.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFonts.h"

namespace {
template <class T>
bool Assign(T& field, T value) {
  // An equal value reports false, so setting the same text every frame keeps the caches and
  // triggers no layout rebuild.
  if (field == value) return false;
  field = std::move(value);
  return true;
}
}  // namespace

void Text::Changed() {
  // The caches are dropped before the notification, so a measurement made in response to it cannot
  // return old numbers. A negative size marks a measurement as missing, as real ones are not
  // negative.
  parsedValid_ = false;
  drawn_.reset();
  preferredW_ = -1;
  preferredH_ = -1;
  if (RectTransform* rt = rectTransform()) LayoutRebuilder::NotifyRectChanged(rt);
}

void Text::SetText(std::string value) {
  if (Assign(text_, std::move(value))) Changed();
}
void Text::SetFont(std::string name) {
  if (Assign(font_, std::move(name))) Changed();
}
void Text::SetFallbackFonts(std::vector<std::string> names) {
  if (Assign(fallbacks_, std::move(names))) Changed();
}
void Text::SetFontSize(int size) {
  if (Assign(fontSize_, size)) Changed();
}
void Text::SetFontStyle(FontStyle s) {
  if (Assign(fontStyle_, s)) Changed();
}
void Text::SetAlignment(TextAnchor a) {
  if (Assign(alignment_, a)) Changed();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
  if (Assign(horizontalOverflow_, m)) Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
  if (Assign(verticalOverflow_, m)) Changed();
}
void Text::SetLineSpacing(float v) {
  if (Assign(lineSpacing_, v)) Changed();
}
void Text::SetResizeTextForBestFit(bool v) {
  if (Assign(bestFit_, v)) Changed();
}
void Text::SetResizeTextMinSize(int v) {
  if (Assign(bestFitMin_, v)) Changed();
}
void Text::SetResizeTextMaxSize(int v) {
  if (Assign(bestFitMax_, v)) Changed();
}
void Text::SetSupportRichText(bool v) {
  if (Assign(richText_, v)) Changed();
}

const text::RichText& Text::Parsed() const {
  if (!parsedValid_) {
    parsed_ = text::ParseRichText(text_, richText_);
    parsedValid_ = true;
  }
  return parsed_;
}

text::TextSettings Text::Settings(float fontSize, float width, float height, bool wrap) const {
  text::FontRegistry& fonts = UiFonts::Registry();
  text::TextSettings s;
  s.font = fonts.Load(font_.empty() ? UiFonts::DefaultFontName() : font_);
  // A fallback that fails to load is skipped, leaving the order of the others unchanged.
  for (const auto& f : fallbacks_)
    if (auto ref = fonts.Load(f)) s.fallbacks.push_back(ref);
  s.fontSize = fontSize;
  s.lineSpacing = lineSpacing_;
  // Zero stands for no wrapping, so a wrapped text in a rectangle of zero width uses 1 instead;
  // otherwise it would turn into unwrapped text.
  s.wrapWidth = wrap ? Mathf::Max(width, 1.0f) : 0;
  s.boxWidth = Mathf::Max(width, 0.0f);
  s.boxHeight = Mathf::Max(height, 0.0f);
  s.alignment = alignment_;
  s.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
  s.spans = Parsed().spans;
  return s;
}

float Text::preferredWidth() const {
  if (preferredW_ < 0) {
    auto r = UiFonts::Layout().Layout(Parsed().text, Settings(static_cast<float>(fontSize_), 0, 0, false));
    preferredW_ = r ? r->preferredWidth : 0;
  }
  return preferredW_;
}

float Text::preferredHeight() const {
  const RectTransform* rt = rectTransform();
  const float width = rt ? rt->rect().width : 0;
  // The height depends on where lines wrap, so the cached one holds only for the width it was
  // measured at.
  if (preferredH_ < 0 || preferredHForWidth_ != width) {
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    auto r = UiFonts::Layout().Layout(Parsed().text, Settings(static_cast<float>(fontSize_), width, 0, wrap));
    preferredH_ = r ? r->preferredHeight : 0;
    preferredHForWidth_ = width;
  }
  return preferredH_;
}

std::shared_ptr<const text::TextLayoutResult> Text::layout() const {
  const RectTransform* rt = rectTransform();
  if (!rt) return nullptr;
  const Rect r = rt->rect();
  // Only the size of the rectangle matters here: glyph positions are relative to it, and Populate
  // adds its place, so moving the rectangle needs no new layout.
  if (drawn_ && drawnW_ == r.width && drawnH_ == r.height) return drawn_;
  const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
  int size = fontSize_;
  if (bestFit_) {
    // The largest size between the bounds at which the whole text fits the rectangle.
    int lo = Mathf::Min(bestFitMin_, bestFitMax_), hi = Mathf::Max(bestFitMin_, bestFitMax_);
    // If no size fits, the lower bound is used. The binary search relies on larger sizes not
    // fitting once a smaller one fails. With bounds 10 and 40 it tries 25 first, then 33 if that
    // fits or 17 if not, and needs at most five layouts.
    size = lo;
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      auto res = UiFonts::Layout().Layout(Parsed().text, Settings(static_cast<float>(mid), r.width, r.height, wrap));
      if (res && res->height <= r.height + 0.01f && res->width <= r.width + 0.01f) {
        size = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
  }
  drawn_ = UiFonts::Layout().Layout(Parsed().text, Settings(static_cast<float>(size), r.width, r.height, wrap));
  drawnW_ = r.width;
  drawnH_ = r.height;
  drawnSize_ = size;
  return drawn_;
}

int Text::resolvedFontSize() const {
  // Called for its side effect of bringing drawnSize_ up to date.
  layout();
  return drawnSize_;
}

void Text::Populate(UiMesh& mesh) const {
  auto res = layout();
  if (!res) return;
  // rectTransform() is not null here, because layout() returns null without one.
  const Rect r = rectTransform()->rect();
  const Color base = color();
  const auto& spans = Parsed().spans;
  mesh.glyphSize = static_cast<float>(drawnSize_);
  for (const text::TextLine& line : res->lines) {
    // Lines that do not fit whole are left out, as a truncating box shows them.
    if (verticalOverflow_ == VerticalWrapMode::Truncate && &line != &res->lines.front() &&
        line.baseline + line.descent > r.height + 0.5f)
      break;
    for (const text::LaidGlyph& g : line.glyphs) {
      Color c = base;
      if (g.span >= 0 && static_cast<std::size_t>(g.span) < spans.size() && spans[static_cast<std::size_t>(g.span)].hasColor) {
        const text::SpanColor& sc = spans[static_cast<std::size_t>(g.span)].color;
        // The markup colour replaces the graphic's, but the alphas multiply, so coloured spans
        // fade together with the rest: an opaque span in a text of alpha 0.5 is drawn at 0.5.
        c = Color(sc.r, sc.g, sc.b, sc.a * base.a);
      }
      // Layout y runs down from the top while the rectangle's y runs up: with yMax 50, a glyph at
      // 12 lands at 38.
      mesh.glyphs.push_back({g.font, g.glyphId, Vector2(r.xMin() + g.x, r.yMax() - g.y), c});
    }
  }
}
