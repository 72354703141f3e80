/*
 * Turns a trigger contact into an action by matching the start of the zone object's name, case
 * included. OnTriggerEnter reads the name and EnterZone opens a view, raises an event, or starts
 * sound or analytics.
 */
#include "game/world/PlayerTriggers.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/audio/SoundManager.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/views/UIView.h"
#include "game/world/WorldServices.h"

namespace {
void Show(EquipViewTypes type) {
  GameManager* gm = GameManager::Instance();
  // With no manager or no root view the request is dropped silently.
  if (gm && gm->UiView) gm->UiView->ShowView(type);
}
}  // namespace

void PlayerTriggers::OnTriggerEnter(Collider* other) {
  if (!other || !other->gameObject()) return;
  GameObject* zone = other->gameObject();
  const std::string name = zone->name();
  EnterZone(name, zone);
}

void PlayerTriggers::EnterZone(std::string_view name, GameObject* zone) {
  // Every prefix that matches acts, in this order.
  if (name.starts_with("SellFish")) Show(EquipViewTypes::FishingPond);
  if (name.starts_with("Hunting")) {
    const auto& step = WorldServices::Current().islandTutorialStep;
    // A missing tutorial hook counts as None and lets the dive start; any step other than
    // GotoHunting blocks it.
    const IslandSteps s = step ? step() : IslandSteps::None;
    if (s == IslandSteps::GotoHunting || s == IslandSteps::None) GoHunting.Invoke();
  }
  if (name.starts_with("Upgrade")) Show(EquipViewTypes::Upgrade);
  if (name.starts_with("Shop")) Show(EquipViewTypes::Shop);
  if (name.starts_with("cat")) {
    if (AudioSource* source = zone ? zone->GetComponent<AudioSource>() : nullptr) source->Play();
    Show(EquipViewTypes::Quest);
  }
  if (name.starts_with("BossTrigger")) {
    isBossFight.Invoke(true);
    SoundManager::PlayMusic(SoundsTitles::underwater_music4);
  }
  if (name.starts_with("OxygenIncreaser")) OxygenIncreaser.Invoke();
  if (name.starts_with("Zone")) {
    // The whole name is logged, so "Zone1" and "Zone2" are separate events.
    if (FAnalytics* a = FAnalytics::Instance()) a->LogEvent(name, "", std::string(), true);
  }
  // "BossExitTrigger" does not begin with "BossTrigger", so one zone cannot raise both values.
  if (name.starts_with("BossExitTrigger")) isBossFight.Invoke(false);
}
