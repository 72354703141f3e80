/*
 * Reads a framebuffer back into top-down, opaque RGBA bytes and stores such bytes as a PNG. An
 * empty pixel vector is the only sign passed between the two steps that there is no picture.
 */
#include "engine/drivers/gl/GlCapture.h"

#include <cstring>
#include <string>

#include "engine/core/Debug.h"

// Static so that another module may carry its own copy of the encoder without clashing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace GlCapture {

std::vector<std::uint8_t> ReadPixels(GLuint framebuffer, bool backBuffer, int width, int height) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  if (px.empty()) return px;
  // The framebuffer stays bound afterwards; the caller's binding is not restored.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  if (backBuffer) glReadBuffer(GL_BACK);
  // Rows come back without padding, so width * height * 4 bytes is exactly what GL writes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  // GL rows run from the bottom; pictures from the top.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> tmp(row);
  // Swaps rows pairwise from the outside in; with height 5, rows 0 and 4 then 1 and 3 trade
  // places, and row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* a = px.data() + static_cast<std::size_t>(y) * row;
    std::uint8_t* b = px.data() + static_cast<std::size_t>(height - 1 - y) * row;
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
  for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;
  return px;
}

bool WritePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& pixels, int width, int height) {
  if (pixels.empty()) {
    Debug::LogError("Screenshot: nothing was drawn yet");
    return false;
  }
  // The last argument is the row stride in bytes; zero returned means failure.
  if (!stbi_write_png(file.string().c_str(), width, height, 4, pixels.data(), width * 4)) {
    Debug::LogError("Screenshot: cannot write " + file.string());
    return false;
  }
  Debug::Log("Screenshot: wrote " + file.string());
  return true;
}

}  // namespace GlCapture
