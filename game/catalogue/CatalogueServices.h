#pragma once
#include <functional>
#include <string>

#include "game/catalogue/EquipmentPassport.h"

/// What the item system asks of the shell (popups, sounds, views) and of the diver, wired by the
/// scene assembly. An empty entry is skipped, so the item system runs on its own in tests and
/// before the shell's services exist.
struct CatalogueServices {
  /// Queues a short tip with a localised title (the refused move "6", the full inventory "7").
  std::function<void(const std::string& title)> middleTip;
  /// Queues the loading popup with its title and body.
  std::function<void(const std::string& title, const std::string& body)> loadingPopup;
  /// Closes the loading popup if one is open.
  std::function<void()> closeLoadingPopup;
  /// Queues a simple popup with one button.
  std::function<void(const std::string& title, const std::string& body, const std::string& buttonLabel,
                     std::function<void()> onButton)>
      simplePopup;
  /// Plays the sound of broken gear.
  std::function<void()> playHarpoonBroken;
  /// Opens the shop view.
  std::function<void()> showShop;
  /// The diver takes an item off (a speargun leaves the hand empty, the parameters are recomputed).
  std::function<void(const PassportPtr& item)> putOffPersonEquipment;
  /// The diver's speargun model in the hand is destroyed.
  std::function<void()> destroyHarpoon;
};
