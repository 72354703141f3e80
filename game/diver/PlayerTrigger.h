#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Animator;
class ClothesController;
class Collider;
class DiverInputs;
class GameObject;
class PlayerController;
class Transform;

enum class PlayerAreaType { None = 0, RightHand = 10, Player = 20 };

struct PlayersArea {
  PlayerAreaType playerAreaType = PlayerAreaType::None;
  Ref<Transform> parent;
};

/// Contact zones on the diver's bones (head, chest, limbs), for features that aim at the diver.
class PlayersAreaComponent : public Component {
 public:
  Ref<GameObject> head, chest, rightUpperLeg, rightLowerLeg, leftUpperLeg, leftLowerLeg, leftUpperArm, leftLowerArm,
      rightUpperArm, rightLowerArm, rightHand;
  std::vector<PlayersArea> area;
  Ref<ClothesController> _clothesController;

  /// Adds the zones once.
  void Init(Animator* animator);
  void TurnOnPersonModel(bool enable);
  bool wantsFrameCalls() const override { return false; }
};

/// Lists the containers, rival divers and broken items in the diver's reach and picks the nearest
/// container for the diver controller.
class PlayerTrigger : public Component {
 public:
  static inline Event<bool> onContainerTrigger;
  static inline Event<Collider*> onTriggerEnter;
  static inline Event<Collider*> onTriggerExit;

  std::vector<Ref<GameObject>> triggerObj;
  Ref<PlayerController> _playerController;
  bool isInit = false;

  void Init(PlayerController* controller);
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;
  bool wantsFrameCalls() const override { return false; }

 private:
  void ChooseNearest();
};

/// Tells the diver to go back to the boat.
class PlayerGotoBoat : public Component {
 public:
  Ref<DiverInputs> _input;
  bool isMoving = false;
  Ref<Transform> target;

  void GotoBoat(Transform* boat);
  bool wantsFrameCalls() const override { return false; }
};
