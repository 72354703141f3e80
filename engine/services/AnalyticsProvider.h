#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Event.h"
#include "engine/services/AnalyticsAdInfo.h"

/// A value handed to analytics. Events may be logged with any of these kinds; which of them an
/// analytics service can carry is for the hub and each provider to decide.
using AnalyticsValue = std::variant<std::monostate, std::int32_t, std::int64_t, float, double, bool, std::string>;

/// An event's parameters in the order they were added; a name appears at most once.
class AnalyticsParameters {
 public:
  using Entry = std::pair<std::string, AnalyticsValue>;

  /// Sets the value of a name, keeping the name's first place when it is already there.
  void Set(std::string_view name, AnalyticsValue value) {
    for (auto& e : entries_)
      if (e.first == name) {
        e.second = std::move(value);
        return;
      }
    entries_.emplace_back(std::string(name), std::move(value));
  }
  /// The value of a name, or null when it has none.
  const AnalyticsValue* Find(std::string_view name) const {
    for (const auto& e : entries_)
      if (e.first == name) return &e.second;
    return nullptr;
  }
  int Count() const { return static_cast<int>(entries_.size()); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  friend bool operator==(const AnalyticsParameters&, const AnalyticsParameters&) = default;

 private:
  std::vector<Entry> entries_;
};

/// What the game reports of one lake when the player moves on to the next.
struct AnalyticsLocationFigures {
  int location = 0;
  int spentGold = 0;
  int spentPearl = 0;
  /// Gold earned by selling the catch.
  int earn = 0;
  /// Seconds of game time spent hunting there.
  float duration = 0;
};

/// One analytics service as the game's analytics hub drives it. Providers are components on the
/// hub's own object; each ignores what it is given before it is ready.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  /// Starts the service; raises OnInitialized once it is ready.
  virtual void Init() = 0;
  /// One named event with its parameters.
  virtual void AnalyticsEvent(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
  virtual void SpendVirtualCurrency(const std::string& virtualCurrencyName, int val) = 0;
  virtual void EarnVirtualCurrency(const std::string& virtualCurrencyName, int val) = 0;
  /// The player reached a level.
  virtual void LevelUp(int level) = 0;
  /// A lake was hunted in for the first time.
  virtual void OnLevelStarted(int level) = 0;
  /// The figures of the previous lake, when the next lake is first started.
  virtual void OnLevelFinished(int level, const AnalyticsLocationFigures& locationMoney) = 0;
  /// The score of one kill.
  virtual void PostScore(const std::string& fishType, int level, int score) = 0;
  /// One paid advertisement impression.
  virtual void OnAdRevenuePaidEvent(const AdInfo& adInfo) = 0;
  /// An item paid with game currency.
  virtual void VirtualCurrencyPayment(const std::string& purchaseId, const std::string& purchaseType,
                                      const std::string& purchaseCurrency, int purchasePrice, int purchaseAmount) = 0;

  /// True once the service has started and takes events.
  virtual bool IsReady() const = 0;
  /// The provider's type name, for the log.
  virtual std::string_view TypeName() const = 0;

  /// Raised by each provider, on the main thread, when it has finished starting; shared by all.
  static inline Event<> OnInitialized;
};
