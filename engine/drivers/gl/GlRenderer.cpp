/*
 * Runs a whole frame: it resets per-frame state, draws each camera into its target, then lays the
 * UI over the screen. Init creates the storage and programs that both passes share by reference,
 * so these must outlive the passes. An offscreen target, when made, stands in for the window's
 * framebuffer and its size replaces the frame's. Each Render records the screen size, which the
 * later readback uses.
 */
#include "engine/drivers/gl/GlRenderer.h"

#include "engine/drivers/gl/GlCanvasPass.h"
#include "engine/drivers/gl/GlCapture.h"
#include "engine/drivers/gl/GlPrograms.h"
#include "engine/drivers/gl/GlScenePass.h"
#include "engine/platform/SystemInfo.h"

GlRenderer::GlRenderer(bool gles) { Init(gles); }

GlRenderer::GlRenderer(bool gles, int w, int h) {
  Init(gles);
  // Init creates the storage, so the target can only be made after it.
  storage_->MakeTarget(offscreen_, w, h);
}

void GlRenderer::Init(bool gles) {
  gles_ = gles;
  storage_ = std::make_unique<GlStorage>();
  programs_ = std::make_unique<GlPrograms>(gles);
  scene_ = std::make_unique<GlScenePass>(*storage_, *programs_);
  canvas_ = std::make_unique<GlCanvasPass>(*storage_, *programs_);
  // Builds the basic variants up front so that a broken shader shows at start; the chain stops at
  // the first failure.
  ok_ = programs_->Surface(0) && programs_->Get("ui", "") && programs_->Get("sky", "") &&
        programs_->Get("billboard", "SOFT_DOT");
  const int mb = QueryVideoMemoryMB();
  if (mb > 0) SystemInfo::SetGraphicsMemorySize(mb);
}

GlRenderer::~GlRenderer() {
  // The passes point into the storage and the programs: they go first.
  canvas_.reset();
  scene_.reset();
  programs_.reset();
  GlStorage::DropTarget(offscreen_);
  storage_.reset();
}

// Both counters are reset at the start of Render, so the sum covers one frame.
int GlRenderer::drawCalls() const { return scene_->drawCalls() + canvas_->drawCalls(); }

void GlRenderer::Render(const RenderFrame& frame) {
  storage_->BeginFrame();
  scene_->ResetDrawCalls();
  canvas_->ResetDrawCalls();
  const int sw = offscreen_.fbo ? offscreen_.width : frame.screenWidth;
  const int sh = offscreen_.fbo ? offscreen_.height : frame.screenHeight;
  lastScreenW_ = sw;
  lastScreenH_ = sh;
  glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer());
  glViewport(0, 0, sw, sh);
  // glClear obeys the scissor box and the write masks, so state left by an earlier frame could
  // otherwise keep parts of the screen from being cleared.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  bool screenCamera = false;
  for (const CameraView& c : frame.cameras) screenCamera = screenCamera || !c.target;
  // With no camera on the screen, as in a frame of UI alone, the old picture would remain under
  // the new one.
  if (!screenCamera || !ok_) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  if (ok_) {
    // Cameras run in list order with no sorting here, so one that fills a texture must come before
    // one that shows it.
    for (const CameraView& c : frame.cameras) {
      if (c.target) {
        glBindFramebuffer(GL_FRAMEBUFFER, storage_->Target(c.target)->fbo);
      } else {
        glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer());
      }
      scene_->DrawCamera(frame, c, screenFramebuffer());
    }
    if (frame.ui) {
      // The last camera may have drawn into a texture, so the screen is bound again before the UI.
      glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer());
      canvas_->Draw(*frame.ui, sw, sh);
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer());
  if (storage_->frameNumber() % 300 == 0) storage_->ReleaseUnused();
}

std::vector<std::uint8_t> GlRenderer::ReadScreen(int& width, int& height) {
  width = lastScreenW_;
  height = lastScreenH_;
  // Before the first Render the size is 0 by 0, so the result is empty and SaveScreenshot reports
  // failure. The back buffer is selected only for a desktop window, since GL_BACK is not valid for
  // a framebuffer object.
  return GlCapture::ReadPixels(screenFramebuffer(), !offscreen_.fbo && !gles_, width, height);
}

bool GlRenderer::SaveScreenshot(const std::filesystem::path& file) {
  int w = 0, h = 0;
  const auto px = ReadScreen(w, h);
  return GlCapture::WritePng(file, px, w, h);
}

int GlRenderer::QueryVideoMemoryMB() {
  if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
    GLint kb = 0;
    glGetIntegerv(0x9048 /* GPU_MEMORY_INFO_TOTAL_AVAILABLE_MEMORY_NVX */, &kb);
    // The driver reports kilobytes: 8388608 becomes 8192 MB.
    if (kb > 0) return kb / 1024;
  }
  if (epoxy_has_gl_extension("GL_ATI_meminfo")) {
    GLint info[4] = {};
    glGetIntegerv(0x87FC /* TEXTURE_FREE_MEMORY_ATI */, info);
    // The first of the four values is the total free memory in the pool, also in kilobytes.
    if (info[0] > 0) return info[0] / 1024;
  }
  // A software or silent driver draws from system memory: count a quarter of it, at most 2 GB.
  const int sys = SystemInfo::systemMemorySize();
  // For example, 6000 MB of system memory gives 1500, 16000 is capped at 2048 and 512 is raised to
  // 256; an unknown size gives 512.
  return sys > 0 ? Mathf::Min(2048, Mathf::Max(256, sys / 4)) : 512;
}

std::string GlRenderer::DescribeContext() {
  auto str = [](GLenum e) {
    const auto* s = reinterpret_cast<const char*>(glGetString(e));
    // glGetString returns null on an error, and a std::string must not be built from null.
    return std::string(s ? s : "?");
  };
  return str(GL_VENDOR) + " / " + str(GL_RENDERER) + " / " + str(GL_VERSION);
}
