#pragma once
#include <filesystem>

struct RenderFrame;

/// Draws frames. The render system builds one RenderFrame per engine frame and hands it here.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void Render(const RenderFrame& frame) = 0;
  /// Draw calls issued for the last frame.
  virtual int drawCalls() const = 0;
  /// Writes the last frame as drawn on the screen to a PNG; false (with an error line) when it cannot.
  virtual bool SaveScreenshot(const std::filesystem::path& /*file*/) { return false; }
};
