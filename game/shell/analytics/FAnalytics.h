#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/services/AnalyticsProvider.h"

class PlayerInfo;

/// The one entry point through which the game reports usage analytics. It drives the provider
/// components on its own object, holds back events until a provider can take them, suppresses
/// events meant for once per install, adds the player's parameters to every event once the
/// profile is in, and keeps per-lake money and time figures in the profile.
class FAnalytics : public Component {
 public:
  /// The single hub; null before it is created and after it is destroyed.
  static FAnalytics* Instance() { return s_instance.get(); }

  /// One event logged while a provider still waited for it.
  struct BufferedEvent {
    std::string name;
    std::string paramName;
    AnalyticsValue value;
  };

  /// The provider components found on this object when it was created, in their order there.
  std::vector<IAnalytics*> providers;
  /// Events kept for providers that are not ready yet, in arrival order.
  std::vector<BufferedEvent> events_stack;
  /// Some provider has reported that it is ready.
  bool isAnalyticInitialized = false;
  /// The profile has been received.
  bool isDataRecieved = false;
  /// Game time at which the current lake was first started in this run.
  float locationStartTime = 0;

  /// Reports `val_name` with the one parameter `param_name` = `val` (only integers and texts are
  /// carried; pass an empty parameter name when the event has no parameter of its own). With
  /// `isOnlyFirstTime` the event goes out only the first time per install for that exact name,
  /// parameter and value. An enumeration (a fish's type) travels as its name, as text.
  void LogEvent(std::string_view val_name, std::string_view param_name = "", AnalyticsValue val = {},
                bool isOnlyFirstTime = false);
  /// Currency, level and score reports: sent to every provider once the hub is initialised,
  /// dropped before.
  void EarnVirtualCurrency(const std::string& virtualCurrencyName, int val);
  void SpendVirtualCurrency(const std::string& virtualCurrencyName, int val);
  void LevelUp(int val);
  void PostScore(const std::string& fishType, int level, int score);
  /// An item paid with game currency (always an amount of 1); dropped before initialisation.
  void VirtualCurrencyPayment(const std::string& purchaseId, const std::string& purchaseType,
                              const std::string& purchaseCurrency, int purchasePrice);
  /// A paid advertisement impression, handed to every provider whatever its state.
  void OnAdsRevenue(const AdInfo& adInfo);

  // Listeners of the dive cycle and the shop, connected by the scene assembly.
  /// A dive started in the lake.
  void OnLocationStarted(int locationId);
  /// An item not owned before was bought in the shop for its gold price.
  void OnBuyItem(int goldPrice);
  /// A speargun level was bought.
  void OnUpgradeSpeargun(int gold, int pearl);
  /// The whole catch was sold for this much gold.
  void OnSellFishSum(float sum);

  /// The preference key that marks a once-per-install event as sent.
  static std::string FirstTimeKey(std::string_view val_name, std::string_view param_name, const AnalyticsValue& val);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  /// How far each provider has been given the buffer.
  struct ProviderState {
    IAnalytics* provider = nullptr;
    bool caughtUp = false;
  };
  void OnProviderInitialized(std::size_t index);
  void Send(IAnalytics& provider, const BufferedEvent& e);
  bool AllCaughtUp() const;
  void OnDataRecieved();
  /// The live profile once it has been received.
  PlayerInfo* Profile() const;

  static inline Ref<FAnalytics> s_instance;
  std::vector<ProviderState> states_;
  bool locationStartRecorded_ = false;
  SubscriptionSet listeners_;
  SubscriptionSet providerListeners_;
};
