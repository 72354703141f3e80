/*
 * Converts between key codes and their names; the table and the enum expand from the same macro
 * list, so a code's value is its index.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>

namespace {
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
#define LD_KEY_NAME(name) #name,
    LD_KEY_CODES(LD_KEY_NAME)
#undef LD_KEY_NAME
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts matter because tolower is undefined for negative char values.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}
}  // namespace

std::string_view KeyCodeName(KeyCode key) {
  const int i = static_cast<int>(key);
  return i >= 0 && i < kKeyCodeCount ? kNames[static_cast<std::size_t>(i)] : std::string_view{};
}

// Scans the table in order; "none" yields KeyCode::None, not an empty result.
std::optional<KeyCode> ParseKeyCode(std::string_view name) {
  for (int i = 0; i < kKeyCodeCount; ++i) {
    if (EqualsIgnoreCase(kNames[static_cast<std::size_t>(i)], name)) return static_cast<KeyCode>(i);
  }
  return std::nullopt;
}
