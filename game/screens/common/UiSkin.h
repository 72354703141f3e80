#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiBuilder.h"

/// The game's one look for every screen: deep-water panels, cyan accents, rounded buttons that
/// light up and darken with their state, and the small pictures (coins, gems, pearls, parameter
/// signs, tab signs, the diver figure and its slots, fish silhouettes). All of it is drawn from
/// shapes the first time it is asked for, so nothing is loaded from disk.
namespace UiSkin {
/// The palette.
namespace Colors {
inline const Color panel{0.03f, 0.13f, 0.22f, 0.94f};
inline const Color panelLight{0.07f, 0.24f, 0.36f, 0.96f};
inline const Color row{0.05f, 0.19f, 0.30f, 0.97f};
inline const Color accent{0.0f, 1.0f, 0.965f, 1};  // "#00FFF6", the active tab
inline const Color text{1, 1, 1, 1};
inline const Color textDim{0.70f, 0.84f, 0.90f, 1};
inline const Color gold{1.0f, 0.80f, 0.22f, 1};
inline const Color gem{0.45f, 0.85f, 1.0f, 1};
inline const Color pearl{0.95f, 0.93f, 1.0f, 1};
inline const Color buy{0.13f, 0.68f, 0.35f, 1};
inline const Color action{0.10f, 0.52f, 0.86f, 1};
inline const Color neutral{0.30f, 0.40f, 0.48f, 1};
inline const Color warn{0.92f, 0.34f, 0.25f, 1};
inline const Color badge{1.0f, 0.55f, 0.12f, 1};
inline const Color silhouette{0.02f, 0.06f, 0.10f, 0.85f};
}  // namespace Colors

/// A picture of the skin by name ("Panel", "Button", "Gold", "Gem", "Pearl", "Param/oxygen",
/// "Tab/0" ... "Tab/4", "Figure", "Slot", "Fish", "Arrow", "Badge", "Check", "Bar"); an unknown name
/// gives none.
std::shared_ptr<Sprite> Get(std::string_view name);
/// The resource path under which a picture is registered ("Skin/Gold").
std::string Path(std::string_view name);

/// A localization key: a text built with it fills itself from the key whenever it is shown and
/// after every change of language.
struct TextKey {
  std::string key;
};
inline TextKey L(std::string key) { return {std::move(key)}; }

/// A rounded panel.
UiNode Panel(Transform* parent, std::string name, Color color = Colors::panel);
/// A text that shrinks to fit its box, so the longest translations still fit.
UiNode Text(Transform* parent, std::string name, std::string text, int fontSize,
            TextAnchor align = TextAnchor::MiddleCenter, Color color = Colors::text);
UiNode Text(Transform* parent, std::string name, TextKey key, int fontSize, TextAnchor align = TextAnchor::MiddleCenter,
            Color color = Colors::text);
/// A rounded button in a colour, its label shrinking to fit; hover lightens it, a press darkens
/// it, and a button that cannot be clicked greys out.
UiNode Button(Transform* parent, std::string name, std::string label, int fontSize, Color color,
              std::function<void()> onClick = {});
UiNode Button(Transform* parent, std::string name, TextKey label, int fontSize, Color color,
              std::function<void()> onClick = {});
/// Insets an element within the part of its parent its anchors span, whatever size the parent
/// has when it is built.
UiNode Inset(UiNode node, float left = 0, float bottom = 0, float right = 0, float top = 0);
/// A picture of the skin at a size.
UiNode Icon(Transform* parent, std::string name, std::string_view picture, float size, Color color = Colors::text);
}  // namespace UiSkin
