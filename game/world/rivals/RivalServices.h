#pragma once
#include <functional>
#include <vector>

#include "game/catalogue/EquipmentPassport.h"

class IFishTarget;
class Transform;
struct Mans;

/// The calls the rivals and the contest make into the fish, the diver and the screens, filled by
/// the scene assembly. The fish and the screens sit beside or above the rivals in the build, so
/// they are reached through these entries; an empty entry reads as "nothing there".
struct RivalServices {
  /// The fish records the spawner keeps around the diver (`GameManager::GetFishes`), in its
  /// order; each record's `gO` is the fish's object.
  std::function<std::vector<PassportPtr>()> fishes;
  /// The fish last found under the diver's crosshair (`Shooting::fishFollowTarget`).
  std::function<IFishTarget*()> crosshairFish;
  /// The diver's own item (`PlayerController::person`).
  std::function<PassportPtr()> diverPerson;
  /// `PlayerController::ResetPosition`: the diver back on the boat.
  std::function<void()> resetDiverPosition;
  /// `ResultView::Init`: the results panel with the final standings, first place first.
  std::function<void(const std::vector<Mans>&)> showResults;

  static RivalServices& Current() {
    static RivalServices current;
    return current;
  }
  /// Drops every entry (tests, and a scene built anew).
  static void Reset() { Current() = RivalServices{}; }
};
