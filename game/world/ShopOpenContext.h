#pragma once
#include <cstdint>

/// Why the shop opens next: the dive cycle and the death splash write a death reason, the catch
/// selling writes the post-run quick shop, and a dive start clears it. The shop reads it to point
/// at a purchase.
class ShopOpenContext {
 public:
  enum class OpenReason : std::int32_t { None = 0, DeathOxygen = 1, DeathKilled = 2, PostRunQuickShop = 3 };

  static OpenReason Reason() { return s_reason; }
  static void Set(OpenReason reason) { s_reason = reason; }
  static void Clear() { s_reason = OpenReason::None; }

 private:
  static inline OpenReason s_reason = OpenReason::None;
};
