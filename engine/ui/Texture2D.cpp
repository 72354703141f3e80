/*
 * Holds pixels as four bytes each in one array, decodes image files into it and supplies a shared
 * white texture. Every constructed texture draws a fresh id from a process-wide counter. Fill
 * raises the version itself, whereas a series of SetPixel calls needs one Apply at the end to be
 * noticed.
 */
#include "engine/ui/Texture2D.h"

#include <atomic>
#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace {
// Atomic, so textures created on different threads still get distinct ids.
std::atomic<std::uint64_t> g_nextId{1};
}

// Sizes of zero or less become 1, so at least one pixel exists and the clamping in GetPixel has a
// valid range. Pixels start opaque white.
Texture2D::Texture2D(int width, int height, std::string name)
    : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1), name_(std::move(name)), id_(g_nextId++) {
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 255);
}

Color32 Texture2D::GetPixel(int x, int y) const {
  // Reads outside the picture return the nearest edge pixel, while SetPixel ignores writes there.
  x = Mathf::Clamp(x, 0, width_ - 1);
  y = Mathf::Clamp(y, 0, height_ - 1);
  // In a texture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void Texture2D::Fill(Color32 c) {
  for (std::size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
  }
  ++version_;
}

std::shared_ptr<Texture2D> Texture2D::Decode(const std::vector<std::uint8_t>& data, std::string name) {
  if (data.empty()) return nullptr;
  int w = 0, h = 0, channels = 0;
  // The final 4 makes stb_image expand every format to RGBA, which the row size below depends on.
  stbi_uc* decoded = stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &channels, 4);
  if (!decoded) return nullptr;
  auto tex = std::make_shared<Texture2D>(w, h, std::move(name));
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  // Files store the top row first; ours is the bottom row first.
  for (int y = 0; y < h; ++y) {
    // With three rows, file row 0 goes to row 2 and row 1 stays in place.
    std::memcpy(&tex->pixels_[static_cast<std::size_t>(h - 1 - y) * row], decoded + static_cast<std::size_t>(y) * row, row);
  }
  stbi_image_free(decoded);
  return tex;
}

const std::shared_ptr<Texture2D>& Texture2D::whiteTexture() {
  static const std::shared_ptr<Texture2D> white = std::make_shared<Texture2D>(1, 1, "white");
  return white;
}
