#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class GameObject;
class Text;

/// The currency panel in a view's top bar: gold, gems and pearls as the profile holds them, each
/// with an add button to the currency store; a change of gold lights the gold counter up for two
/// seconds.
class MoneyUI : public Component {
 public:
  Ref<Text> moneyCount;
  Ref<Text> gemsCount;
  /// Optional: a panel without it shows no pearls.
  Ref<Text> pearlCount;
  Ref<GameObject> addGold;
  Ref<GameObject> addGems;
  Ref<GameObject> addPearl;
  Ref<GameObject> gemsGO;
  Ref<GameObject> pearlsGO;
  /// The gold last written into the gold counter.
  int prevMoneyVal = 0;
  /// False until the panel has been enabled once.
  bool startSet = false;

  static constexpr float kHighlightSize = 41.4f;
  static constexpr float kNormalSize = 31.304348f;

  void OnEnable() override;
  void OnDisable() override;
  /// The refresh.
  void OnMoneyChanged();
  void DataRecived();
  /// An add button: the currency store on its page (0 equipment, 1 gold, 2 gems, 3 pearls).
  void OpenShop(int page);
  bool wantsFrameCalls() const override { return false; }

 private:
  SubscriptionSet subs_;
};
