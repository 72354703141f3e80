#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

/// An RGBA8 picture in memory, rows bottom to top (so texture coordinate v = 0 is the bottom row, and the
/// rows can be uploaded to the GPU as they are).
class Texture2D {
 public:
  Texture2D(int width, int height, std::string name = {});

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  /// A number no other texture of this process has; batches and the renderer key on it.
  std::uint64_t id() const { return id_; }
  /// Grows each time the pixels change, so the renderer knows to upload them again.
  std::uint32_t version() const { return version_; }

  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 c);
  /// Fills every pixel.
  void Fill(Color32 c);
  /// Marks the pixels changed after SetPixel calls.
  void Apply() { ++version_; }

  /// Decodes PNG (or any format stb_image reads) from memory; null when the data is not a picture.
  static std::shared_ptr<Texture2D> Decode(const std::vector<std::uint8_t>& data, std::string name);
  /// The shared 1x1 white picture that untextured graphics draw with.
  static const std::shared_ptr<Texture2D>& whiteTexture();

 private:
  int width_;
  int height_;
  std::string name_;
  std::uint64_t id_;
  std::uint32_t version_ = 1;
  std::vector<std::uint8_t> pixels_;
};
