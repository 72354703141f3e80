/*
 * Builds a payment screen in code and holds at most one request until the player answers it.
 * Purchase stores the callback and opens the panel; Confirm runs that callback, while Cancel drops
 * it. The stored callback is itself the waiting state, so there is no separate flag to keep in
 * step.
 */
#include "game/screens/store/PaymentStandIn.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/BuildScope.h"
#include "engine/ui/UiBuilder.h"
#include "game/screens/menu/ScreenAccess.h"

PaymentStandIn* PaymentStandIn::Create() {
  BuildScope scope;
  UiNode canvas = UiBuilder::Canvas("PaymentStandIn", kSortingOrder);
  auto* stand = canvas.Add<PaymentStandIn>();
  UiNode screen = UiBuilder::Panel(canvas, "Screen");
  // The panel takes every touch: nothing below can be pressed while a payment waits.
  screen.Stretch().Image("", Color(0.03f, 0.05f, 0.09f, 0.94f)).RaycastTarget(true);
  UiNode card = UiBuilder::Panel(screen, "Card");
  card.Size(900, 560).Image("", Color(0.93f, 0.95f, 0.98f, 1));
  UiBuilder::Label(card, "Heading", "Payment (local test service)", 44).Pos(0, 200).Size(860, 70).Color(Color(0.1f, 0.2f, 0.35f));
  UiNode product = UiBuilder::Label(card, "Product", "", 52);
  product.Pos(0, 90).Size(860, 90).Color(Color(0.05f, 0.1f, 0.2f));
  UiNode price = UiBuilder::Label(card, "Price", "", 64);
  price.Pos(0, -20).Size(860, 90).Color(Color(0.0f, 0.41f, 0.74f));
  UiNode pay = UiBuilder::Button(card, "Pay", "Pay", 44, [stand] { stand->Confirm(); });
  pay.Pos(190, -180).Size(320, 110).Color(Color(0.13f, 0.66f, 0.35f));
  UiNode cancel = UiBuilder::Button(card, "Cancel", "Cancel", 44, [stand] { stand->Cancel(); });
  cancel.Pos(-190, -180).Size(320, 110).Color(Color(0.75f, 0.2f, 0.2f));
  // Only the screen is switched off; the component sits on the canvas above it and toggles this
  // panel later.
  screen.Active(false);
  stand->panel = screen.gameObject();
  stand->productText = product.text();
  stand->priceText = price.text();
  stand->payButton = pay.button();
  stand->cancelButton = cancel.button();
  return stand;
}

bool PaymentStandIn::StoreShown() {
  // An installed service counts even on a platform listed as having no purchases.
  if (Instance()) return true;
  const auto& none = PlatformSDKs::noInApps();
  return std::find(none.begin(), none.end(), PlatformSDKs::currentPlatform) == none.end();
}

void PaymentStandIn::Awake() {
  // The first instance stays registered; a later one does not replace it, and its destruction
  // leaves the first in place.
  if (!s_instance) s_instance = this;
}

void PaymentStandIn::OnDestroy() {
  if (s_instance.get() == this) s_instance.reset();
}

bool PaymentStandIn::Purchase(const std::string& productId, const std::string& title, const std::string& price,
                              std::function<void()> onPaid) {
  // An empty callback is refused because it could not be told apart from no request waiting.
  if (isWaiting() || !onPaid) return false;
  onPaid_ = std::move(onPaid);
  productId_ = productId;
  if (productText) productText->SetText(title);
  if (priceText) priceText->SetText(price);
  if (panel) panel->SetActive(true);
  Debug::Log("Payment asked for " + productId);
  return true;
}

void PaymentStandIn::Confirm() {
  if (!isWaiting()) return;
  // Cleared before delivery, so a delivery that asks for another payment finds the service free.
  auto paid = std::move(onPaid_);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly for isWaiting
  // to turn false.
  onPaid_ = nullptr;
  if (panel) panel->SetActive(false);
  Debug::Log("Payment confirmed for " + productId_);
  // Comes last, after the log has read productId_, since the callback may start a new request that
  // overwrites it.
  paid();
}

void PaymentStandIn::Cancel() {
  if (!isWaiting()) return;
  // productId_ keeps its value after an answer, so it names a waiting product only while isWaiting
  // is true.
  onPaid_ = nullptr;
  if (panel) panel->SetActive(false);
  Debug::Log("Payment cancelled for " + productId_);
}
