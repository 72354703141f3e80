#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

/// The local stand-in of a payment service for goods sold for real money: a confirmation screen
/// on which the player pays or cancels. Nothing leaves the machine. Goods are delivered only
/// after a confirmed payment, exactly once for it, and a payment that is cancelled charges nothing.
class PaymentStandIn : public Component {
 public:
  /// Above the views and the popups, below the advertisement stand-in.
  static constexpr int kSortingOrder = 20000;

  static PaymentStandIn* Instance() { return s_instance.get(); }
  /// Builds the stand-in's canvas, hidden until a payment is asked for.
  static PaymentStandIn* Create();

  /// Whether goods for real money can be sold here: a payment service is installed, or the
  /// platform sells them through its own store.
  static bool StoreShown();

  Ref<GameObject> panel;
  Ref<Text> productText;
  Ref<Text> priceText;
  Ref<Button> payButton;
  Ref<Button> cancelButton;

  /// Asks the player to pay for a product; onPaid runs once he has. A request while another one
  /// waits is refused (false), so one press cannot buy twice.
  bool Purchase(const std::string& productId, const std::string& title, const std::string& price,
                std::function<void()> onPaid);
  /// The player pays: the waiting request is delivered.
  void Confirm();
  /// The player declines: nothing is charged or delivered.
  void Cancel();
  bool isWaiting() const { return static_cast<bool>(onPaid_); }
  const std::string& waitingProduct() const { return productId_; }

  void Awake() override;
  void OnDestroy() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  static inline Ref<PaymentStandIn> s_instance;
  std::function<void()> onPaid_;
  std::string productId_;
};
