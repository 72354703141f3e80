/*
 * Pays out a lake chest in two stages: the player's touch spawns the floating amount, and that
 * object adds the gold to the profile. Each side has its own flag, so neither a second touch nor a
 * second onStart pays again.
 */
#include "game/world/ChestTriggers.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/TextMesh.h"
#include "game/shell/audio/SoundManager.h"
#include "game/shell/platform/PlatformSDKs.h"

void ChestTriggers::OnTriggerEnter(Collider* other) {
  if (isPickUp || !other || !other->gameObject() || !other->gameObject()->CompareTag("Player")) return;
  if (GameObject* popup = Instantiate(pref, transform()->position(), Quaternion::identity)) {
    if (auto* d = popup->GetComponent<ChestDestroy>()) d->onStart(goldCnt);
  }
  SoundManager::PlaySound(SoundsTitles::money);
  if (auto* mesh = GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
  // The chest outlives its hidden mesh by two seconds; the flag set next turns away touches in
  // that time.
  Destroy(gameObject(), 2.0f);
  isPickUp = true;
}

void ChestDestroy::onStart(int goldCnt) {
  if (_amountText) _amountText->text = std::to_string(goldCnt);
  if (isAddGold) return;
  isAddGold = true;
  if (auto* sdk = PlatformSDKs::Instance(); sdk && sdk->playerInfo())
    sdk->playerInfo()->SetGold(sdk->playerInfo()->Gold() + goldCnt);
  Destroy(gameObject(), 3.0f);
}
