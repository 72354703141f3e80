#pragma once
#include "engine/render/RenderBackend.h"

/// The headless renderer: draws nothing, counts what a GPU backend would have drawn, so tests
/// can check what reaches the screen (a hidden renderer, a culled layer, a batched HUD).
class NullRenderBackend final : public RenderBackend {
 public:
  void Render(const RenderFrame& frame) override;
  int drawCalls() const override { return drawCalls_; }
  /// Frames rendered so far.
  int frames() const { return frames_; }
  /// Meshes drawn in the last frame, over every camera.
  int meshDraws() const { return meshDraws_; }
  /// UI draw commands of the last frame.
  int uiDraws() const { return uiDraws_; }

 private:
  int drawCalls_ = 0;
  int frames_ = 0;
  int meshDraws_ = 0;
  int uiDraws_ = 0;
};
