#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "engine/drivers/gl/GlStorage.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"

class GlCanvasPass;
class GlPrograms;
class GlScenePass;

/// The OpenGL renderer (GL 3.3 core or GLES 3.0; the context must be current). It draws a frame
/// camera by camera (render-texture cameras first) with the scene pass, then the UI with the
/// canvas pass, into the window's framebuffer or an offscreen one.
class GlRenderer final : public RenderBackend {
 public:
  /// For a window's context (draws to its framebuffer).
  explicit GlRenderer(bool gles);
  /// Draws into an offscreen framebuffer of this size instead (headless screenshots).
  GlRenderer(bool gles, int offscreenWidth, int offscreenHeight);
  /// Gives back every GL object it made.
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  /// False when the programs could not be built; Render then only clears.
  bool ok() const { return ok_; }
  /// Draws the frame: every camera into its target, then the UI over the screen.
  void Render(const RenderFrame& frame) override;
  /// Draw calls the last frame took.
  int drawCalls() const override;
  /// Reads the screen as last drawn (call before the window swaps) and writes a PNG.
  bool SaveScreenshot(const std::filesystem::path& file) override;
  /// The screen's pixels as last drawn, RGBA rows from the top.
  std::vector<std::uint8_t> ReadScreen(int& width, int& height);

  /// Video memory in MB from the driver's extensions, else an estimate; 0 when unknown.
  static int QueryVideoMemoryMB();
  /// "vendor / renderer / version".
  static std::string DescribeContext();

 private:
  void Init(bool gles);
  GLuint screenFramebuffer() const { return offscreen_.fbo; }

  bool gles_ = false;
  bool ok_ = false;
  std::unique_ptr<GlStorage> storage_;
  std::unique_ptr<GlPrograms> programs_;
  std::unique_ptr<GlScenePass> scene_;
  std::unique_ptr<GlCanvasPass> canvas_;
  GlStorage::GpuTarget offscreen_;
  int lastScreenW_ = 0, lastScreenH_ = 0;
};
