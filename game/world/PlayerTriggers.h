#pragma once
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/diver/DiverWorld.h"

/// On the diver: acts on the trigger zones he enters, by the zone object's name. Island zones
/// open the selling, upgrade, shop and task views or mark the way to the next dive; lake zones
/// announce a boss fight or an oxygen bonus; "Zone..." objects report the way through the scene.
class PlayerTriggers : public Component {
 public:
  /// The diver entered a "Hunting" zone while the island tutorial lets him dive.
  static inline Event<> GoHunting;
  /// True on entering a "BossTrigger" zone, false on entering a "BossExitTrigger" zone.
  static inline Event<bool> isBossFight;
  /// The diver entered an "OxygenIncreaser" zone.
  static inline Event<>& OxygenIncreaser = DiverWorldEvents::OxygenIncreaser;

  void OnTriggerEnter(Collider* other) override;
  /// What entering a zone of this name does; `zone` carries the zone's own audio source, if any.
  void EnterZone(std::string_view name, GameObject* zone);

  bool wantsFrameCalls() const override { return false; }
};
