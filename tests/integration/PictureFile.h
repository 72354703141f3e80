#pragma once
// A saved 1280x720 picture read back for checks, and whether pictures are required here (the
// render check asks for them; elsewhere a missing GL context skips the picture tests).

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <string>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "engine/core/Math.h"

namespace {

inline bool Required() {
  const char* v = std::getenv("LD_RENDER_CHECK");
  return v && *v && std::string(v) != "0";
}

/// A picture at 1280x720, from the bottom-left, 0..1 per channel.
struct Picture {
  int w = 0, h = 0;
  unsigned char* px = nullptr;
  explicit Picture(const std::filesystem::path& png) {
    int channels = 0;
    px = stbi_load(png.string().c_str(), &w, &h, &channels, 3);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture() { stbi_image_free(px); }
  bool ok() const { return px && w == 1280 && h == 720; }
  Color At(int x, int y) const {
    const unsigned char* p = px + (static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 3;
    return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
  }
  /// The mean brightness of a box.
  float Brightness(int x0, int y0, int x1, int y1) const {
    float sum = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) sum += (At(x, y).r + At(x, y).g + At(x, y).b) / 3;
    return sum / static_cast<float>((x1 - x0) * (y1 - y0));
  }
  /// How many pixels of a box pass the test.
  template <class F>
  int Count(int x0, int y0, int x1, int y1, F f) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += f(At(x, y)) ? 1 : 0;
    return n;
  }
};

}  // namespace
