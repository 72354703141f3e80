/*
 * Makes random version 4 identifiers as text and checks the shape of such text.
 */
#include "engine/core/Guid.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <random>

std::string NewGuid() {
  static std::mutex mutex;
  static std::random_device device;
  std::array<std::uint8_t, 16> bytes{};
  {
    std::lock_guard<std::mutex> lock(mutex);
    // Each draw supplies 32 bits, split low byte first, so four draws fill the 16 bytes.
    for (size_t i = 0; i < bytes.size(); i += 4) {
      const std::uint32_t word = device();
      for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
  }
  // Keeps the low four bits: 0xAB becomes 0x4B.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(36);
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Dashes before these bytes land at text positions 8, 13, 18 and 23, where IsGuid expects
    // them.
    if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
    out.push_back(kHex[bytes[i] >> 4]);
    out.push_back(kHex[bytes[i] & 15]);
  }
  return out;
}

// Checks layout only; the version and variant digits may be any hex digit.
bool IsGuid(std::string_view text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return false;
    } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
      return false;
    }
  }
  return true;
}
