#pragma once
#include <utility>
#include <vector>

#include "game/catalogue/EquipmentPassport.h"
#include "game/world/ShopOpenContext.h"

/// Chooses the one purchase the shop points at: after a drowning the air-supply item that adds
/// the most seconds of air per coin, preferring what the player can pay; otherwise the cheapest
/// record on sale.
class ShopRecommendationResolver {
 public:
  using OpenReason = ShopOpenContext::OpenReason;
  enum class PriceCurrency { None = 0, Gold = 1, Gems = 2, Pearls = 3 };

  struct Recommendation {
    /// The recommended record; none means no recommendation.
    PassportPtr passport;
    bool affordable = false;
    float oxygenDeltaSeconds = 0;
    float oxygenDeltaPercent = 0;
    int priceAmount = 0;
    PriceCurrency priceCurrency = PriceCurrency::None;
  };

  static Recommendation Resolve(OpenReason reason, const std::vector<PassportPtr>& shopGoods,
                                const std::vector<PassportPtr>& playerEquip, float currentOxygenSeconds);
  static Recommendation ResolveForOxygen(const std::vector<PassportPtr>& shopGoods,
                                         const std::vector<PassportPtr>& playerEquip, float currentOxygenSeconds);
  static Recommendation ResolveForPostRunQuickShop(const std::vector<PassportPtr>& shopGoods,
                                                   const std::vector<PassportPtr>& playerEquip,
                                                   float currentOxygenSeconds);
  static Recommendation ResolveFallback(const std::vector<PassportPtr>& shopGoods);
  static Recommendation BuildRecommendation(const PassportPtr& passport, float currentOxygenSeconds);
  /// Positive when a is worth more air per coin than b; between equal values the dearer wins.
  static int CompareByValueThenPrice(const Recommendation& a, const Recommendation& b);
  static std::pair<int, PriceCurrency> GetPrice(const PassportPtr& passport);
  static bool IsAffordable(const PassportPtr& passport, int amount, PriceCurrency currency);
};

/// The name of a currency as analytics and texts spell it.
const char* ToString(ShopRecommendationResolver::PriceCurrency currency);
/// The name of an open reason ("DeathOxygen").
const char* ToString(ShopOpenContext::OpenReason reason);
