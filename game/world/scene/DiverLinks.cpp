#include "game/world/scene/DiverLinks.h"

#include "engine/core/Debug.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/world/WorldServices.h"

// The diver's components are used once their headers are in the build (a build folder made
// before they arrived must compile this file again).
#if __has_include("game/diver/PlayerController.h")
#define LD_WORLD_HAS_DIVER 1
#include "engine/anim/Animator.h"
#include "game/diver/ChangePlayerView.h"
#include "game/diver/PlayerController.h"
#include "game/diver/PlayerHealth.h"
#include "game/diver/Shooting.h"
#include "game/diver/ThirdPersonController.h"
#endif

namespace DiverLinks {

#ifdef LD_WORLD_HAS_DIVER
void Wire(GameManager* gm) {
  WorldServices& s = WorldServices::Current();
  s.diverTransform = [gm]() -> Transform* { return gm->playerController ? gm->playerController->transform() : nullptr; };
  s.resetPosition = [gm] {
    if (gm->playerController) gm->playerController->ResetPosition();
  };
  s.resetUpTimeWater = [gm] {
    if (gm->playerHealth) gm->playerHealth->ResetUpTimeWater();
  };
  s.setMaxHealth = [gm] {
    if (gm->playerHealth) gm->playerHealth->SetMaxHealth();
  };
  s.stopFollowTarget = [gm] {
    if (gm->Shooting) gm->Shooting->StopFollowTarget();
  };
  s.startUnderwaterLoop = [gm] {
    if (gm->ChangePlayerView) gm->ChangePlayerView->StartUnderwaterLoop();
  };
  s.stopUnderwaterLoop = [gm] {
    if (gm->ChangePlayerView) gm->ChangePlayerView->StopUnderwaterLoop();
  };
  s.diverAnimatorTrigger = [gm](const std::string& trigger) {
    if (gm->playerController && gm->playerController->_animator) gm->playerController->_animator->SetTrigger(trigger);
  };
  s.subscribeDiverEvents = [](SubscriptionSet& subs, const WorldServices::DiverEventHandlers& h) {
    subs += PlayerHealth::PlayerDeath.Subscribe(h.playerDeath);
    subs += PlayerHealth::PlayerKilled.Subscribe(h.playerKilled);
    subs += ChangePlayerView::isUpperWater.Subscribe(h.upperWaterChanged);
  };
  s.setPlayerFollow = [gm](bool on) {
    if (gm->playerController && gm->playerController->_thirdPersonController)
      gm->playerController->_thirdPersonController->isPlayerFollow = on;
  };
  s.setDiveProcess = [gm](bool on) {
    if (gm->playerController) gm->playerController->diveProcess = on;
  };
}


std::vector<Ref<Transform>> DiverBoatPlaces(GameManager* gm) {
  std::vector<Ref<Transform>> out;
  if (gm && gm->playerController && gm->playerController->boatPlaces.size() >= 4)
    out.assign(gm->playerController->boatPlaces.begin(), gm->playerController->boatPlaces.begin() + 4);
  return out;
}
#else
void Wire(GameManager* gm) {
  // The check for the diver's headers runs when this file compiles; a build that kept an object
  // compiled before the diver arrived says so instead of running a lake the diver cannot die in.
  if (gm && gm->playerController)
    Debug::LogError("The world was built without the diver's components; rebuild game/world/scene/DiverLinks.cpp");
}
std::vector<Ref<Transform>> DiverBoatPlaces(GameManager*) { return {}; }
#endif

}  // namespace DiverLinks
