/*
 * Runs a small dive cycle around the player's hasDived flag. Update waits at the boat for a start
 * signal, begins the dive on the player and starts a coroutine that carries the body down. Either
 * death event resets the diver and clears the flag, which lets Update listen again.
 */
#include "game/diver/scene/DiveStandIn.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/diver/ChangePlayerView.h"
#include "game/diver/DiverTexts.h"
#include "game/diver/PlayerController.h"
#include "game/diver/PlayerHealth.h"
#include "game/diver/Shooting.h"
#include "game/diver/ThirdPersonController.h"
#include "game/shell/bootstrap/GameManager.h"

void DiveStandIn::OnEnable() {
  subs_ += PlayerHealth::PlayerDeath.Subscribe([this] { BackToTheBoat(); });
  subs_ += PlayerHealth::PlayerKilled.Subscribe([this] { BackToTheBoat(); });
  subs_ += ChangePlayerView::isUpperWater.Subscribe([this](bool upper) {
    if (!view) return;
    if (upper)
      view->StopUnderwaterLoop();
    else
      view->StartUnderwaterLoop();
  });
}

void DiveStandIn::OnDisable() { subs_.Reset(); }

void DiveStandIn::BackToTheBoat() {
  // What the lake's unload does for the diver.
  if (player) player->ResetPosition();
  if (gun) gun->StopFollowTarget();
  if (health) {
    health->ResetUpTimeWater();
    health->SetMaxHealth();
  }
  if (player) player->hasDived = false;
}

void DiveStandIn::Update() {
  PlayerController* pc = player.get();
  const bool request = diveRequested_;
  // Cleared before the guards, so a request raised while paused or already diving is dropped and
  // cannot start a dive later.
  diveRequested_ = false;
  if (!pc || !pc->isInit || pc->hasDived || DiverShell::IsPaused()) return;
  // Seated: the diver is still at the boat's height.
  if (pc->transform()->position().y < GameManager::waterLevel()) return;
  const bool tapped = Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began;
  if (request || tapped || Input::GetMouseButtonDown(0) || Input::GetKeyDown(KeyCode::Space)) {
    pc->InitDiveProcess();
    StartRoutine(CarryIntoTheWater());
  }
}

Routine DiveStandIn::CarryIntoTheWater() {
  Ref<PlayerController> pc = player;
  if (!pc) co_return;
  ThirdPersonController* swim = pc->_thirdPersonController.get();
  // The swim controller also moves the diver, so it is switched off while this routine writes the
  // position.
  if (swim) swim->SetEnabled(false);
  // A jump forward off the side, then a glide down to the dive depth.
  const Vector3 from = pc->transform()->position();
  // Subtracting from.y makes the end height independent of the boat's. With a level forward, water
  // at 10, depth 3 and a start at 12, the offset is -5 and the dive ends at 7.
  const Vector3 to = from + pc->transform()->forward() * 3 + Vector3(0, GameManager::waterLevel() - diveDepth - from.y, 0);
  const float start = Time::time();
  for (;;) {
    co_await NextFrame();
    // The player can disappear between frames, so the reference is tested after each wait.
    if (!pc) co_return;
    const float t = Mathf::Clamp01((Time::time() - start) / 2.5f);
    Vector3 p = Vector3::Lerp(from, to, t);
    // The hump is zero at both ends, so start and target are met exactly; at t = 0.5 it adds 0.4.
    p.y += std::sin(t * Mathf::PI) * 0.8f * (1 - t);
    pc->transform()->SetPosition(p);
    if (t >= 1) break;
  }
}
