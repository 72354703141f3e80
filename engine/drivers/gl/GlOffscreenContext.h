#pragma once
#include <memory>

/// A GL context with no window and no display (EGL on Mesa, surfaceless or with a small
/// pbuffer), for screenshots of headless runs. The renderer draws into its own framebuffer.
class GlOffscreenContext {
 public:
  /// Null, with an error line, when no such context can be made here.
  static std::unique_ptr<GlOffscreenContext> Create();
  /// Releases the context and its display.
  ~GlOffscreenContext();
  GlOffscreenContext(const GlOffscreenContext&) = delete;
  GlOffscreenContext& operator=(const GlOffscreenContext&) = delete;
  /// True when the context speaks GLES 3.0 rather than desktop GL 3.3.
  bool isGles() const { return gles_; }

 private:
  GlOffscreenContext() = default;
  void* display_ = nullptr;
  void* context_ = nullptr;
  void* surface_ = nullptr;
  bool gles_ = false;
};
