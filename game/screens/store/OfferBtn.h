#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/store/Offer.h"

/// A banner showing the current offer of its list. Equipment packs drop out once bought and
/// open the offer view; other offers are bought from the banner itself.
class OfferBtn : public Component {
 public:
  Ref<GameObject> content;
  std::vector<Offer> offerItems;
  bool isEquipmentPack = false;
  bool isBigBanner = false;
  Ref<Text> title, price;
  Ref<Image> img;
  std::vector<Offer> currentOffers;
  bool CanShow = true;
  /// Game time at which a shown small banner hides, and at which a hidden one shows again.
  float ShowTime = 0;
  float HideTime = 0;

  void OnDataRecieved();
  void GetCurrentOffer(const std::string& obj);
  void ShowOffer();
  void OnProductDelivered(const std::string& productId);
  /// The press on the banner for an offer.
  void Press(const Offer& offer);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  SubscriptionSet subs_;
};
