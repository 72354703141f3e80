#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"
#include "game/shell/profile/PlayerInfoSave.h"
#include "game/shell/views/EquipViewTypes.h"

class GameObject;
class Transform;

/// The island's onboarding guide: each reported step points the arrows and a marker at the next
/// place to visit. Its current step also decides whether the hunting zone sends the diver out.
class IslandTutorial : public Component {
 public:
  IslandSteps currSteps = IslandSteps::None;
  Ref<Transform> sellFish, upgrade, goHunting;
  Ref<GameObject> sellFishParticle, upgradeParticle, goHuntingParticle;

  void OnStart();
  void CallBack(IslandSteps step);
  void OnIsland(bool arrived);
  void OnSimpleViewOpenedType(EquipViewTypes type, bool opened);
  void SellFish(const PassportPtr& item);
  void ReloadParams();
  void DisableParticle();
  bool wantsFrameCalls() const override { return false; }

 private:
  void SetNextStep();
  void ApplyStep();
};

/// The name of an island step, as analytics reports it.
const char* IslandStepName(IslandSteps step);
