#pragma once
#include <cstdint>
#include <string>

/// A picture a camera draws into (the water's planar reflection, say), which materials then sample.
class RenderTexture {
 public:
  RenderTexture(int width, int height, int depth = 24) : width_(width), height_(height), depth_(depth) {}
  int width() const { return width_; }
  int height() const { return height_; }
  /// Bits of the depth buffer: 0, 16 or 24.
  int depth() const { return depth_; }
  void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
    ++version_;
  }
  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  /// Grows when the size changes, so that the backend makes its buffers again.
  std::uint64_t version() const { return version_; }

 private:
  int width_, height_, depth_;
  std::string name_;
  std::uint64_t version_ = 1;
};
