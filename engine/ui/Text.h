#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiTypes.h"

/// A text drawn in its rectangle, shaped and measured by the text engine, with optional markup
/// ("<br>", "<#rrggbb>", "</color>", "<size=N%>", "<b>").
class Text : public Graphic, public ILayoutElement {
 public:
  enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
  enum class HorizontalWrapMode { Wrap, Overflow };
  enum class VerticalWrapMode { Truncate, Overflow };

  const std::string& text() const { return text_; }
  void SetText(std::string value);
  /// The font by name in the fonts folder (or a path); empty means the default font.
  const std::string& font() const { return font_; }
  void SetFont(std::string name);
  /// Fonts of this text tried after the font's own fallbacks and before the global list.
  const std::vector<std::string>& fallbackFonts() const { return fallbacks_; }
  void SetFallbackFonts(std::vector<std::string> names);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  /// Italic is kept for the game's settings; the shipped faces have no italic, so it draws upright.
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle s);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode m);
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode m);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float v);
  /// Shrinks or grows the size between the bounds so the text fits its rectangle.
  bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool v);
  int resizeTextMinSize() const { return bestFitMin_; }
  void SetResizeTextMinSize(int v);
  int resizeTextMaxSize() const { return bestFitMax_; }
  void SetResizeTextMaxSize(int v);
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool v);

  /// The width of the text on one line per paragraph.
  float preferredWidth() const override;
  /// The height of the text wrapped at the rectangle's current width.
  float preferredHeight() const override;
  /// The size used for drawing after best fit.
  int resolvedFontSize() const;
  /// The layout as drawn in the current rectangle.
  std::shared_ptr<const text::TextLayoutResult> layout() const;

  void Populate(UiMesh& mesh) const override;
  void SetColor(Color c) override { Graphic::SetColor(c); }
  void OnEnable() override { Changed(); }

 private:
  void Changed();
  text::TextSettings Settings(float fontSize, float width, float height, bool wrap) const;
  const text::RichText& Parsed() const;

  std::string text_;
  std::string font_;
  std::vector<std::string> fallbacks_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  float lineSpacing_ = 1;
  bool bestFit_ = false;
  int bestFitMin_ = 10;
  int bestFitMax_ = 40;
  bool richText_ = true;

  mutable bool parsedValid_ = false;
  mutable text::RichText parsed_;
  mutable std::shared_ptr<const text::TextLayoutResult> drawn_;
  mutable float drawnW_ = -1, drawnH_ = -1;
  mutable int drawnSize_ = 0;
  mutable float preferredW_ = -1;
  mutable float preferredH_ = -1, preferredHForWidth_ = -1;
};
