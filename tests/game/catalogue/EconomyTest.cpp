#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "ShippedCatalogue.h"

// Plays the catalogue's own numbers: an average diver who only buys what the next lake demands
// (the cheapest road) must clear all twelve lakes in a number of dives a player will sit through.
//
// The diver model is deliberately plain. A dive lasts the tank three times over (the diver comes
// up twice of the five times he may); each kill costs a search that shrinks with swim speed plus
// one reload per harpoon needed; a fish is only hunted when a few harpoons kill it (ten for a boss,
// which stops the clock while it fights). Kills spread evenly over the kinds the gun can take. A
// lake is won once the kills would, on average, have met every kind (the collector's count), and
// the win lifts the experience just past the next user level, as the dive cycle does.

namespace {

constexpr float kBreaths = 3;
constexpr float kSearchSeconds = 12;
constexpr float kSearchSpeed = 4;  // the swim speed the search time is measured at
constexpr int kShotsPerFish = 4;
constexpr int kShotsPerBoss = 10;
constexpr int kLakes = 12;

const std::vector<float> kLevelRange = {0,       1200,    6000,    12000,    30000,    40000,    100000,   200000,
                                        1000000, 2000000, 5000000, 10000000, 5000000, 10000000, 10000000, 10000000};

int UserLevel(long long exp) {
  for (std::size_t i = 0; i < kLevelRange.size(); ++i)
    if (kLevelRange[i] > static_cast<float>(exp)) return static_cast<int>(i);
  return 15;
}

struct LakeReport {
  int dives = 0;
  long long killExperience = 0;  // experience earned by kills in the lake, without the win's lift
  int levelAtEntry = 0;
  int diveWhenWon = 0;
};

class Diver {
 public:
  explicit Diver(const ShippedCatalogue& c) : c_(c) {
    for (const auto* fish : c.OfCategory(EquipmentCategory::Fishes))
      fish_[static_cast<int>(fish->GetParamOr(EquipmentParams::locationId, -1))].push_back(fish);
    lakes_ = c.OfCategory(EquipmentCategory::Locations);
    owned_[EquipmentType::Speargun1] = 0;  // every diver starts with the starter gun
  }

  float Damage() const { return Damage(worn_, owned_.at(worn_)); }
  float Damage(EquipmentType gun, int level) const { return c_.guns.Get(gun, EquipmentParams::damage, level); }

  bool Huntable(const EquipmentPassport& fish, float damage) const {
    const int shots = static_cast<int>(std::ceil(fish.eqSer.maxHealth / std::round(damage)));
    return shots <= (fish.GetParamOr(EquipmentParams::predatorType, 0) == 3 ? kShotsPerBoss : kShotsPerFish);
  }
  bool LakeHuntable(int lake, float damage) const {
    return std::all_of(fish_.at(lake).begin(), fish_.at(lake).end(),
                       [&](const auto* f) { return Huntable(*f, damage); });
  }

  /// One average dive in the current lake, the catch sold at once.
  void Dive() {
    ++dives_;
    const float damage = Damage();
    std::vector<const EquipmentPassport*> hunt;
    for (const auto* f : fish_.at(lake_))
      if (Huntable(*f, damage)) hunt.push_back(f);
    ASSERT_FALSE(hunt.empty()) << "nothing to hunt in lake " << lake_;
    const float reload = c_.params.GetParam(EquipmentParams::reloadingTime, ParamType::startVal, 0);
    const float speed = c_.params.GetParam(EquipmentParams::speed, ParamType::startVal, 0);
    // Selling reads the income at level 1 when the profile has none.
    const float income = c_.params.GetParam(EquipmentParams::income, ParamType::startVal, 1);
    const float oxygen = c_.params.GetParam(EquipmentParams::oxygen, ParamType::startVal, 0);
    float killTime = 0, sale = 0, experience = 0, pearls = 0;
    for (const auto* f : hunt) {
      killTime += kSearchSeconds * kSearchSpeed / speed + std::ceil(f->eqSer.maxHealth / std::round(damage)) * reload;
      sale += std::ceil(income * static_cast<float>(f->goldPrice));
      experience += std::trunc(f->GetParamOr(EquipmentParams::experience, 0));
      pearls += f->HasParam(EquipmentParams::pearlPrice) ? 1.0f : 0.0f;
    }
    const float n = static_cast<float>(hunt.size());
    const float kills = std::floor(oxygen * kBreaths / (killTime / n));
    gold_ += sale / n * kills;
    pearls_ += pearls / n * kills;
    const auto gained = static_cast<long long>(experience / n * kills);
    exp_ += gained;
    report_[lake_].killExperience += gained;
    ++report_[lake_].dives;
    killsInLake_ += kills;

    const std::size_t kinds = fish_.at(lake_).size();
    float collector = 0;
    for (std::size_t i = 1; i <= kinds; ++i) collector += static_cast<float>(kinds) / static_cast<float>(i);
    if (hunt.size() == kinds && killsInLake_ >= collector && !Won(lake_)) {
      won_.push_back(lake_);
      report_[lake_].diveWhenWon = report_[lake_].dives;
      if (kLevelRange[static_cast<std::size_t>(lake_) + 1] > static_cast<float>(exp_))
        exp_ = static_cast<long long>(kLevelRange[static_cast<std::size_t>(lake_) + 1]) + 1;
    }
  }

  /// Buys, in order, what the next step of the road needs and can be afforded.
  void Shop() {
    const int target = Won(lake_) && lake_ + 1 < kLakes ? lake_ + 1 : lake_;
    if (!LakeHuntable(target, Damage())) BuyTowardsGunFor(target);
    const EquipmentPassport& next = *lakes_[static_cast<std::size_t>(target)];
    if (target == lake_ || !LakeHuntable(target, Damage())) return;
    if (UserLevel(exp_) < next.GetParamOr(EquipmentParams::minLevel, 0)) {
      ++levelWaits_;
      return;
    }
    if (gold_ < static_cast<float>(next.goldPrice)) return;
    gold_ -= static_cast<float>(next.goldPrice);
    lake_ = target;
    killsInLake_ = 0;
    report_[lake_].levelAtEntry = UserLevel(exp_);
  }

  bool Won(int lake) const { return std::find(won_.begin(), won_.end(), lake) != won_.end(); }
  bool Finished() const { return Won(kLakes - 1); }
  int dives() const { return dives_; }
  int lake() const { return lake_; }
  int levelWaits() const { return levelWaits_; }
  const std::map<int, LakeReport>& report() const { return report_; }

 private:
  // The cheapest gun row (counting the rows still to buy on guns already owned) that takes every
  // fish of the lake; its next row is bought when gold, pearls and level allow.
  void BuyTowardsGunFor(int lake) {
    float bestCost = INFINITY;
    EquipmentType bestGun = EquipmentType::None;
    int bestLevel = -1;
    for (const auto& [gun, rows] : c_.guns.paramDictionary) {
      const int owned = owned_.contains(gun) ? owned_.at(gun) : -1;
      for (int level = 0; level < static_cast<int>(rows.size()); ++level) {
        if (!LakeHuntable(lake, Damage(gun, level))) continue;
        float cost = 0;
        for (int l = owned + 1; l <= level; ++l) cost += c_.guns.Get(gun, EquipmentParams::goldPrice, l);
        if (cost < bestCost) std::tie(bestCost, bestGun, bestLevel) = std::tuple(cost, gun, level);
        break;
      }
    }
    ASSERT_NE(bestGun, EquipmentType::None) << "no gun takes every fish of lake " << lake;
    int level = owned_.contains(bestGun) ? owned_.at(bestGun) : -1;
    while (level < bestLevel) {
      const auto* row = c_.guns.RowAt(bestGun, level + 1);
      const float gold = row->at(EquipmentParams::goldPrice), pearls = row->at(EquipmentParams::pearlPrice);
      if (UserLevel(exp_) < row->at(EquipmentParams::minLevel)) {
        ++levelWaits_;
        return;
      }
      if (gold_ < gold || pearls_ < pearls) return;
      gold_ -= gold;
      pearls_ -= pearls;
      owned_[bestGun] = ++level;
      worn_ = bestGun;
    }
  }

  const ShippedCatalogue& c_;
  std::map<int, std::vector<const EquipmentPassport*>> fish_;
  std::vector<const EquipmentPassport*> lakes_;
  std::map<EquipmentType, int> owned_;
  EquipmentType worn_ = EquipmentType::Speargun1;
  int lake_ = 0, dives_ = 0, levelWaits_ = 0;
  float gold_ = 0, pearls_ = 0, killsInLake_ = 0;
  long long exp_ = 0;
  std::vector<int> won_;
  std::map<int, LakeReport> report_;
};

}  // namespace

TEST(Economy, TheCheapestRoadClearsAllTwelveLakesInASaneNumberOfDives) {
  Diver diver(ShippedCatalogue::Get());
  while (!diver.Finished() && diver.dives() < 1000) {
    diver.Dive();
    if (HasFatalFailure()) return;
    diver.Shop();
    if (HasFatalFailure()) return;
  }
  ASSERT_TRUE(diver.Finished()) << "stuck in lake " << diver.lake() << " after " << diver.dives() << " dives";
  EXPECT_LE(diver.dives(), 250);
  for (const auto& [lake, r] : diver.report()) {
    SCOPED_TRACE(fmt::format("lake {}", lake));
    // Long enough to feel the lake, short enough not to grind it.
    EXPECT_GE(r.dives, 2);
    EXPECT_LE(r.dives, 30);
    EXPECT_GT(r.diveWhenWon, 0);
  }
  // A lake never waits for a user level: winning the one before lifts the diver past its gate.
  EXPECT_EQ(diver.levelWaits(), 0);
}

TEST(Economy, UserLevelsArriveWithTheLakesThatNeedThem) {
  const auto& c = ShippedCatalogue::Get();
  Diver diver(c);
  while (!diver.Finished() && diver.dives() < 1000) {
    diver.Dive();
    if (HasFatalFailure()) return;
    diver.Shop();
  }
  const auto lakes = c.OfCategory(EquipmentCategory::Locations);
  for (const auto& [lake, r] : diver.report()) {
    if (lake == 0) continue;
    SCOPED_TRACE(fmt::format("lake {}", lake));
    EXPECT_GE(r.levelAtEntry, lakes[static_cast<std::size_t>(lake)]->GetParamOr(EquipmentParams::minLevel, 0));
  }
  // Kills alone earn at least half of each early level; the win's lift only tops it up.
  for (int lake = 0; lake < 5; ++lake) {
    const float gap = kLevelRange[static_cast<std::size_t>(lake) + 1] - kLevelRange[static_cast<std::size_t>(lake)];
    EXPECT_GE(static_cast<float>(diver.report().at(lake).killExperience), gap / 2) << "lake " << lake;
  }
}

TEST(Economy, TheStarterGunServesTheFirstTwoLakesOnly) {
  Diver diver(ShippedCatalogue::Get());
  EXPECT_TRUE(diver.LakeHuntable(0, diver.Damage()));
  EXPECT_TRUE(diver.LakeHuntable(1, diver.Damage()));
  EXPECT_FALSE(diver.LakeHuntable(2, diver.Damage())) << "the third lake should ask for a better gun";
}

TEST(Economy, EveryLakesOrdinaryFishPayMoreThanTheLakeBefore) {
  const auto& c = ShippedCatalogue::Get();
  // Bosses are rare prizes of the outer ring and stay out of the comparison.
  std::map<int, std::vector<const EquipmentPassport*>> fish;
  for (const auto* f : c.OfCategory(EquipmentCategory::Fishes))
    if (f->GetParamOr(EquipmentParams::predatorType, 0) != 3)
      fish[static_cast<int>(f->GetParamOr(EquipmentParams::locationId, -1))].push_back(f);
  float lastAverage = 0, lastExperience = 0;
  for (int lake = 0; lake < kLakes; ++lake) {
    float sum = 0, experience = 0;
    for (const auto* f : fish[lake]) {
      sum += static_cast<float>(f->goldPrice);
      experience += f->GetParamOr(EquipmentParams::experience, 0);
    }
    const float n = static_cast<float>(fish[lake].size());
    EXPECT_GT(sum / n, lastAverage) << "lake " << lake;
    EXPECT_GE(experience / n, lastExperience) << "lake " << lake;
    lastAverage = sum / n;
    lastExperience = experience / n;
  }
}
