#pragma once
#include <cstdint>
#include <string>
#include <string_view>

/// The 32 object layers and their names.
class LayerMask {
 public:
  LayerMask() = default;
  constexpr LayerMask(std::uint32_t bits) : value(bits) {}  // NOLINT
  std::uint32_t value = 0;
  constexpr operator std::uint32_t() const { return value; }  // NOLINT
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }

  /// Layer number for a name, or -1.
  static int NameToLayer(std::string_view name);
  /// Name of a layer, or "" when unnamed.
  static std::string LayerToName(int layer);
  /// Bits of all named layers given.
  template <class... Names>
  static LayerMask GetMask(Names... names) {
    std::uint32_t bits = 0;
    ((bits |= Bit(NameToLayer(names))), ...);
    return LayerMask(bits);
  }
  /// Names a layer (the scene assembly does this for the game's own layers).
  static void SetLayerName(int layer, std::string name);

  static constexpr std::uint32_t Everything = 0xFFFFFFFFu;
  static constexpr int Default = 0;
  static constexpr int IgnoreRaycast = 2;
  /// Everything but "Ignore Raycast": the mask queries use when none is given.
  static constexpr std::uint32_t DefaultRaycastLayers = ~(1u << 2);

 private:
  static std::uint32_t Bit(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }
};
