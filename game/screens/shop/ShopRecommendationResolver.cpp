/*
 * Picks one record from the shop's goods and describes it as a recommendation. Resolve chooses the
 * route by open reason: oxygen gear by value, oxygen gear with a cheap fallback, or the fallback
 * alone. Each route prices records through GetPrice, and BuildRecommendation turns a record into
 * the result with affordability and oxygen gain. Nothing is kept between calls, and an empty
 * passport in the result means there is nothing to recommend.
 */
#include "game/screens/shop/ShopRecommendationResolver.h"

#include <algorithm>
#include <optional>

#include "game/screens/common/Screens.h"
#include "game/shell/profile/PlayerInfo.h"

using Rec = ShopRecommendationResolver::Recommendation;
using Currency = ShopRecommendationResolver::PriceCurrency;

const char* ToString(Currency currency) {
  switch (currency) {
    case Currency::Gold: return "Gold";
    case Currency::Gems: return "Gems";
    case Currency::Pearls: return "Pearls";
    default: return "None";
  }
}

const char* ToString(ShopOpenContext::OpenReason reason) {
  switch (reason) {
    case ShopOpenContext::OpenReason::DeathOxygen: return "DeathOxygen";
    case ShopOpenContext::OpenReason::DeathKilled: return "DeathKilled";
    case ShopOpenContext::OpenReason::PostRunQuickShop: return "PostRunQuickShop";
    default: return "None";
  }
}

std::pair<int, Currency> ShopRecommendationResolver::GetPrice(const PassportPtr& passport) {
  if (!passport) return {0, Currency::None};
  // A gem price wins over a gold one while in-app purchases are shown: a record at 5 gems and 300
  // gold costs 5 gems then, and 300 gold otherwise.
  if (passport->gemsPrice > 0 && Screens::InAppsShown()) return {passport->gemsPrice, Currency::Gems};
  if (passport->goldPrice > 0) return {passport->goldPrice, Currency::Gold};
  return {0, Currency::None};
}

bool ShopRecommendationResolver::IsAffordable(const PassportPtr& passport, int amount, Currency currency) {
  // A record without a price is not affordable, although its amount of 0 would pass the balance
  // tests below.
  if (currency == Currency::None || !passport) return false;
  PlayerInfo* profile = Screens::Profile();
  if (!profile) return false;
  switch (currency) {
    case Currency::Gold: return profile->Gold() >= amount;
    case Currency::Gems: return profile->Gems() >= amount;
    case Currency::Pearls: return profile->Pearls() >= amount;
    default: return false;
  }
}

Rec ShopRecommendationResolver::BuildRecommendation(const PassportPtr& passport, float currentOxygenSeconds) {
  Rec r;
  if (!passport) return r;
  const auto [amount, currency] = GetPrice(passport);
  r.passport = passport;
  r.affordable = IsAffordable(passport, amount, currency);
  // Gear's oxygen is a share added to the diver's air: 0.2 adds a fifth of the present supply.
  const float o = passport->GetParamOr(EquipmentParams::oxygen, 0);
  // With no known air supply the seconds are 0, while the percentage is still filled in.
  r.oxygenDeltaSeconds = currentOxygenSeconds > 0 ? o * currentOxygenSeconds : 0;
  r.oxygenDeltaPercent = o * 100;
  r.priceAmount = amount;
  r.priceCurrency = currency;
  return r;
}

int ShopRecommendationResolver::CompareByValueThenPrice(const Rec& a, const Rec& b) {
  // Gear of 0.2 on 60 seconds of air adds 12 seconds; at a price of 300 that is worth 0.04 per
  // coin. Unpriced records count as 0, which also avoids dividing by zero. The currency plays no
  // part.
  auto value = [](const Rec& r) { return r.priceAmount > 0 ? r.oxygenDeltaSeconds / static_cast<float>(r.priceAmount) : 0.0f; };
  const float va = value(a), vb = value(b);
  if (va != vb) return va > vb ? 1 : -1;
  return a.priceAmount == b.priceAmount ? 0 : (a.priceAmount > b.priceAmount ? 1 : -1);
}

Rec ShopRecommendationResolver::ResolveForOxygen(const std::vector<PassportPtr>& shopGoods,
                                                 const std::vector<PassportPtr>& playerEquip, float currentOxygenSeconds) {
  std::vector<PassportPtr> candidates;
  for (const PassportPtr& p : shopGoods) {
    if (!p || p->hideInShop) continue;
    if (p->equipmentCategory != EquipmentCategory::Masks && p->equipmentCategory != EquipmentCategory::Aqualungs) continue;
    // Ownership goes by equipmentType, so a different record object of the same type still counts
    // as owned.
    const bool owned = std::any_of(playerEquip.begin(), playerEquip.end(),
                                   [&](const PassportPtr& e) { return e && e->equipmentType == p->equipmentType; });
    if (!owned) candidates.push_back(p);
  }
  if (candidates.empty()) return {};
  std::optional<Rec> best, bestAffordable;
  for (const PassportPtr& c : candidates) {
    Rec r = BuildRecommendation(c, currentOxygenSeconds);
    // Only a strictly better record replaces the best, so on a full tie the earlier one in the
    // shop's order stays.
    if (!best || CompareByValueThenPrice(r, *best) > 0) best = r;
    if (r.affordable && (!bestAffordable || CompareByValueThenPrice(r, *bestAffordable) > 0)) bestAffordable = r;
  }
  // best is set here, because the candidate list was not empty and the first candidate always
  // fills it.
  return bestAffordable ? *bestAffordable : *best;
}

Rec ShopRecommendationResolver::ResolveForPostRunQuickShop(const std::vector<PassportPtr>& shopGoods,
                                                           const std::vector<PassportPtr>& playerEquip,
                                                           float currentOxygenSeconds) {
  Rec r = ResolveForOxygen(shopGoods, playerEquip, currentOxygenSeconds);
  // Unlike the drowning route, an item the player cannot pay for is passed over in favour of the
  // cheapest record.
  if (r.passport && r.affordable) return r;
  return ResolveFallback(shopGoods);
}

Rec ShopRecommendationResolver::ResolveFallback(const std::vector<PassportPtr>& shopGoods) {
  PassportPtr best;
  long long bestCost = 0;
  for (const PassportPtr& p : shopGoods) {
    if (!p || p->hideInShop) continue;
    const auto [amount, currency] = GetPrice(p);
    if (currency == Currency::None) continue;
    long long cost = amount;
    // The surcharge ranks currencies ahead of amounts: 5 gems become 100005 and lose to 900 gold.
    // The sum is kept in long long, so a large price cannot overflow it.
    if (currency == Currency::Gems) cost += 100000;
    else if (currency != Currency::Gold) cost += 200000;
    if (!best || cost < bestCost) {
      best = p;
      bestCost = cost;
    }
  }
  if (!best) return {};
  Rec r = BuildRecommendation(best, 0);
  r.oxygenDeltaSeconds = 0;
  // BuildRecommendation fills the percentage from the record even with no air given; it is cleared
  // because this choice was made on price alone.
  r.oxygenDeltaPercent = 0;
  return r;
}

Rec ShopRecommendationResolver::Resolve(OpenReason reason, const std::vector<PassportPtr>& shopGoods,
                                        const std::vector<PassportPtr>& playerEquip, float currentOxygenSeconds) {
  if (shopGoods.empty()) return {};
  switch (reason) {
    case OpenReason::PostRunQuickShop: return ResolveForPostRunQuickShop(shopGoods, playerEquip, currentOxygenSeconds);
    case OpenReason::DeathOxygen: return ResolveForOxygen(shopGoods, playerEquip, currentOxygenSeconds);
    // DeathKilled and an unset reason both end here, since neither calls for air supply.
    default: return ResolveFallback(shopGoods);
  }
}
