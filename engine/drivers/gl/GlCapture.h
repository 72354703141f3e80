#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include <epoxy/gl.h>

/// Reading back what was drawn, for screenshots and picture checks.
namespace GlCapture {
/// The framebuffer's pixels as RGBA rows from the top, fully opaque; `backBuffer` reads the
/// window's back buffer (desktop GL only). Empty for an empty size.
std::vector<std::uint8_t> ReadPixels(GLuint framebuffer, bool backBuffer, int width, int height);
/// Writes such pixels as a PNG, with an information line, or an error line when there are none
/// or the file cannot be written.
bool WritePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& pixels, int width, int height);
}  // namespace GlCapture
