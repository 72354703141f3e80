#pragma once

class GameManager;
class InAppShop;
class LakesUI;
class LuckySpinView;
class MenuUI;
class Settings;
class CoinsMagnet;
class PaymentStandIn;

/// The menus' part of the game scene: the menu view, the lakes map, the currency store with its
/// offers and the payment stand-in, the lucky spin, the settings, the overlays between scenes and
/// the coin effect.
struct MenusSceneObjects {
  MenuUI* menu = nullptr;
  LakesUI* lakes = nullptr;
  InAppShop* store = nullptr;
  LuckySpinView* spin = nullptr;
  Settings* settings = nullptr;
  CoinsMagnet* coins = nullptr;
  PaymentStandIn* payment = nullptr;
};

namespace MenusScene {
/// Builds the menus under the view registry (ahead of any stand-in views of the same types) and
/// wires them to the game manager; call inside the scene's build scope.
MenusSceneObjects Build(GameManager* gm);
}  // namespace MenusScene
