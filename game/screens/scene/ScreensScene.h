#pragma once

class GameManager;
class GamePlayUI;
class ShopUI;
class FishingPondUI;
class UpgradeView;
class SplashDeathView;
class VictoryView;
class FishInfo;

/// The screens' objects in the game scene.
struct ScreensSceneObjects {
  GamePlayUI* hud = nullptr;
  FishInfo* fishInfo = nullptr;
  FishingPondUI* fishingPond = nullptr;
  ShopUI* shop = nullptr;
  UpgradeView* upgrade = nullptr;
  SplashDeathView* splashOxygen = nullptr;
  SplashDeathView* splashKilled = nullptr;
  VictoryView* victory = nullptr;
};

namespace ScreensScene {
/// Builds the play loop's screens under the view registry, in place of the stand-ins the world
/// left for them, and wires the world's calls into the heads-up display. Call inside the scene's
/// build scope, after the world.
ScreensSceneObjects Build(GameManager* gm);
}  // namespace ScreensScene
