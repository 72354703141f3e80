#pragma once
#include <memory>

#include "engine/drivers/gl/GlPrograms.h"
#include "engine/drivers/gl/GlStorage.h"

class GlGlyphAtlas;
struct UiDrawList;

/// The screen-space UI over the finished picture: quads and text batched by texture, material
/// and clip into as few draws as the list allows, text and plain quads sharing the glyph atlas.
class GlCanvasPass {
 public:
  /// Draws with the renderer's storage and programs; makes the glyph atlas.
  GlCanvasPass(GlStorage& storage, GlPrograms& programs);
  /// Gives back the glyph atlas.
  ~GlCanvasPass();
  GlCanvasPass(const GlCanvasPass&) = delete;
  GlCanvasPass& operator=(const GlCanvasPass&) = delete;

  /// Draws the list over the bound framebuffer of that size in pixels.
  void Draw(const UiDrawList& ui, int screenW, int screenH);
  /// Draws made since the last reset.
  int drawCalls() const { return drawCalls_; }
  /// Starts counting draws from zero.
  void ResetDrawCalls() { drawCalls_ = 0; }

 private:
  GlStorage& storage_;
  GlPrograms& programs_;
  std::unique_ptr<GlGlyphAtlas> atlas_;
  int drawCalls_ = 0;
};
