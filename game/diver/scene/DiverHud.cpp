/*
 * Builds the diver's HUD in code and hands its widgets to the gun and health components that use
 * them. BuildDiverHud creates the canvas, then overlays, crosshairs, labels and bars, stores the
 * references, and adds touch controls only on request. Siblings created later draw over earlier
 * ones, so the order of the calls is also the layering. The gun and health pointers are written
 * through directly and must not be null.
 */
#include "game/diver/scene/DiverHud.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <memory>

#include "engine/controls/ButtonHandler.h"
#include "engine/controls/Joystick.h"
#include "engine/controls/TouchControls.h"
#include "engine/controls/TouchPad.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiResources.h"
#include "game/diver/PlayerHealth.h"
#include "game/diver/Shooting.h"
#include "game/diver/SpeargunAnimator.h"
#include "game/diver/TouchInput.h"

namespace {
/// A white ring (or a dot) drawn once, for the crosshairs and round buttons.
std::shared_ptr<Sprite> RoundSprite(const char* path, float inner) {
  // Keyed by path alone: a second call with the same path returns the first sprite, whatever inner
  // radius it passes.
  static std::map<std::string, std::shared_ptr<Sprite>> made;
  if (auto it = made.find(path); it != made.end()) return it->second;
  constexpr int n = 64;
  auto tex = std::make_shared<Texture2D>(n, n, path);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Sampling at pixel centres keeps the shape symmetric: columns 0 and 63 map to about -0.984
      // and 0.984.
      const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
      const float r = std::sqrt(dx * dx + dy * dy);
      // Each factor fades one rim over about a pixel, since a pixel is 1/32 wide in these units.
      // With inner 0.8, r = 0.9 is opaque and r = 0.99 gives 0.32, an alpha of 81. An inner of -1
      // holds the second factor at 1, which turns the ring into a solid dot.
      const float edge = std::clamp((1 - r) * n / 2, 0.0f, 1.0f) * std::clamp((r - inner) * n / 2, 0.0f, 1.0f);
      tex->SetPixel(x, y, Color32(255, 255, 255, static_cast<std::uint8_t>(edge * 255)));
    }
  tex->Apply();
  auto sprite = Sprite::Create(tex, path);
  Resources::RegisterSprite(path, sprite);
  made[path] = sprite;
  return sprite;
}

Image* Overlay(Transform* parent, const char* name) {
  // Starts both inactive and fully transparent, so showing it takes activation as well as a higher
  // alpha. It ignores raycasts, so a full-screen image does not swallow taps.
  UiNode node = UiBuilder::Panel(parent, name).Stretch().Image("", Color(1, 1, 1, 0)).RaycastTarget(false);
  node.gameObject()->SetActive(false);
  return node.image();
}
}  // namespace

DiverHudParts BuildDiverHud(Shooting* gun, PlayerHealth* health, bool touch) {
  DiverHudParts out;
  UiNode canvas = UiBuilder::Canvas("DiverHud", -10, 0.5f);
  out.canvas = canvas.gameObject();
  const auto ring = RoundSprite("Hud/Ring", 0.8f);
  const auto dot = RoundSprite("Hud/Dot", -1);

  // Drowning overlays lie under everything else of the diver's layer.
  out.vignette = Overlay(canvas, "Vignette");
  out.desaturation = Overlay(canvas, "Desaturation");
  out.blur = Overlay(canvas, "Blur");
  out.fadeToBlack = Overlay(canvas, "FadeToBlack");
  // Unlike the four overlays before it, this one stays active at zero alpha, so raising the alpha
  // is enough to show it.
  Image* warning = UiBuilder::Panel(canvas, "DamageOverlay").Stretch().Image("", Color(0.8f, 0.05f, 0.05f, 0)).RaycastTarget(false).image();

  // The crosshairs at the screen centre: idle, locked (pulsing) and the tappable one.
  UiNode idle = UiBuilder::Panel(canvas, "CrossHairNotSet").Size(70, 70).Image("", Color(1, 1, 1, 0.85f)).RaycastTarget(false);
  idle.image()->SetSprite(ring);
  UiNode locked = UiBuilder::Panel(canvas, "CrossHairSet").Size(90, 90).Image("", Color(1, 0.35f, 0.3f, 1)).RaycastTarget(false);
  locked.image()->SetSprite(ring);
  locked.Add<CrosshairAnimation>();
  locked.gameObject()->SetActive(false);
  // Nearly invisible but still a raycast target. At 130 units it is larger than the 70 and 90 unit
  // rings, which gives a finger some margin.
  UiNode button = UiBuilder::Panel(canvas, "CrossHairButton").Size(130, 130).Image("", Color(1, 1, 1, 0.01f));
  button.gameObject()->SetActive(false);
  UiNode aim = UiBuilder::Panel(canvas, "Aim").Size(18, 18).Image("", Color(1, 0.35f, 0.3f, 1)).RaycastTarget(false);
  aim.image()->SetSprite(dot);
  UiNode distance = UiBuilder::Label(canvas, "Distance", "", 34).Size(200, 50).Active(false);
  UiNode title = UiBuilder::Label(canvas, "FishTitle", "", 36).Pos(0, 140).Size(600, 50).Active(false);
  UiNode upgrade = UiBuilder::Label(canvas, "UpgradeHint", "^", 44).Pos(0, -120).Size(300, 60).Active(false);
  upgrade.text()->SetColor(Color(1, 0.8f, 0.2f, 1));

  UiNode reload = UiBuilder::Panel(canvas, "ReloadPanel").Pos(0, -90).Size(220, 16).Image("", Color(0, 0, 0, 0.5f)).Active(false);
  // A child of the panel, so toggling the panel shows or hides the bar with it.
  UiNode reloadBar = UiBuilder::Panel(reload, "ReloadBar").Stretch(2, 2, 2, 2).Image("", Color(1, 1, 1, 0.9f));
  reloadBar.image()->SetType(Image::Type::Filled);
  reloadBar.image()->SetFillMethod(Image::FillMethod::Horizontal);

  // Air and health at the bottom of the screen.
  UiNode oxygen = UiBuilder::Panel(canvas, "Oxygen").Anchor({0.5f, 0}).Pos(0, 70).Size(700, 34).Image("", Color(0, 0, 0, 0.45f));
  UiNode oxygenFill = UiBuilder::Panel(oxygen, "OxygenFill").Stretch(3, 3, 3, 3).Image("", Color(0.15f, 0.8f, 1, 0.95f));
  // Air is shown by the image's fill amount, without resizing it; health below uses a slider that
  // drives its fill rectangle.
  oxygenFill.image()->SetType(Image::Type::Filled);
  oxygenFill.image()->SetFillMethod(Image::FillMethod::Horizontal);
  UiNode oxygenText = UiBuilder::Label(oxygen, "OxygenValue", "", 28).Stretch();
  UiNode healthBar = UiBuilder::Panel(canvas, "Health").Anchor({0.5f, 0}).Pos(0, 30).Size(400, 20).Image("", Color(0, 0, 0, 0.45f));
  UiNode healthFill = UiBuilder::Panel(healthBar, "Fill").Stretch(2, 2, 2, 2).Image("", Color(0.9f, 0.25f, 0.3f, 0.95f));
  auto* slider = healthBar.Add<Slider>();
  slider->SetFillRect(healthFill.rect());
  // Begins full without raising the slider's change event.
  slider->SetValueWithoutNotify(1);
  UiNode healthText = UiBuilder::Label(healthBar, "HealthValue", "", 18).Stretch();

  gun->crossHairNotSet = idle.gameObject();
  gun->crossHairSet = locked.gameObject();
  gun->crossHairButton = button.gameObject();
  gun->aim = aim.image();
  gun->distanceTxt = distance.gameObject();
  gun->distanceVal = distance.text();
  gun->fishTitleGO = title.gameObject();
  gun->fishTitle = title.text();
  gun->upgradeGO = upgrade.gameObject();
  gun->reloadingPanel = reload.gameObject();
  gun->reloadingImg = reloadBar.image();

  health->oxygenValueTxt = oxygenText.text();
  health->progressOxygen = oxygenFill.image();
  health->healthValueTxt = healthText.text();
  health->progressHealth = slider;
  health->death2 = warning;

  // Without touch, the touch members of the result keep their defaults and the gun's btnShoot is
  // left as it was.
  if (touch) {
    // TouchCanvasVisibilityController looks the root up by this same constant when none is
    // assigned, so the name must stay shared.
    UiNode root = UiBuilder::Panel(canvas, TouchCanvasVisibilityController::kCanvasName).Stretch();
    root.Add<TouchControls>();
    out.touchRoot = root.gameObject();
    // Covers the screen from 40% of its width to the right edge. It is created before the buttons,
    // so they lie above it and take their own touches.
    UiNode pad = UiBuilder::Panel(root, "LookPad").Anchor({0.4f, 0}, {1, 1}).Image("", Color(1, 1, 1, 0.01f));
    pad.Add<TouchPad>();
    out.lookPad = pad.gameObject();
    UiNode stick = UiBuilder::Panel(root, "MoveStick").Anchor({0, 0}).Pos(230, 230).Size(260, 260).Image("", Color(1, 1, 1, 0.25f));
    stick.image()->SetSprite(dot);
    UiNode knob = UiBuilder::Panel(stick, "Knob").Size(110, 110).Image("", Color(1, 1, 1, 0.6f));
    knob.image()->SetSprite(dot);
    // The joystick sits on the stick's background and gets the knob as its handle.
    auto* joystick = stick.Add<Joystick>();
    joystick->handle = knob.rect();
    out.moveStick = stick.gameObject();
    // Anchored to the bottom right corner, so a negative x moves a button inwards. The up and down
    // buttons are 150 high with centres 200 apart, which leaves a gap of 50.
    auto roundButton = [&](const char* name, const char* label, float x, float y, Color c) {
      UiNode b = UiBuilder::Panel(root, name).Anchor({1, 0}).Pos(x, y).Size(150, 150).Image("", c);
      b.image()->SetSprite(dot);
      UiBuilder::Label(b, "Label", label, 40).Stretch();
      return b.gameObject();
    };
    out.upButton = roundButton("UpButton", "^", -320, 360, Color(1, 1, 1, 0.35f));
    out.downButton = roundButton("DownButton", "v", -320, 160, Color(1, 1, 1, 0.35f));
    out.fireButton = roundButton("FireButton", "o", -140, 260, Color(1, 0.4f, 0.3f, 0.7f));
    // Hidden at first; the gun receives this same object as btnShoot.
    out.fireButton->SetActive(false);
    gun->btnShoot = out.fireButton;
  }
  return out;
}
