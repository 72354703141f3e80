#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"

class Animator;
class AudioSource;
class GameObject;
class LineRenderer;
class Material;
class NPCController;
class ParticleSystem;
class Transform;
class TwoBoneIKConstraint;
struct Prefab;

/// A rival's speargun: the gun model in the rival's hands with the right arm reaching for its
/// grip, and a harpoon on a line that homes in on the fish and always takes it.
class NPCShooting : public Component {
 public:
  enum class HarpoonState { ReadyToShoot = 0, FollowTarget = 1, onShoot = 2, MoveArrow = 3, HitFish = 4, EndShooting = 5 };

  /// Base shooting range, metres.
  static constexpr float shootingLength0 = 10;
  /// Harpoon flight speed, metres per second.
  static constexpr float arrowSpeed = 25;
  /// On the template a range factor (0 counts as 1); after `SetHarpoon` the range in metres.
  float shootingLength = 0;
  Ref<AudioSource> snd_shoot;
  /// The gun model: child 0 the arrow holder, whose child 0 is the arrow and child 1 the grip.
  const Prefab* harpoonPref = nullptr;
  /// The arm rig: its first child carries the two-bone constraint.
  const Prefab* rigLayerPref = nullptr;
  Ref<Animator> _animator;
  Ref<TwoBoneIKConstraint> twoBoneIk;
  Ref<GameObject> rigLayer;
  Ref<ParticleSystem> harpoonEffects;
  Ref<GameObject> harpoon;
  Ref<GameObject> arrow, arrowParent;
  /// The fish being shot; `emptyTarget` while idle.
  Ref<Transform> target;
  Ref<Transform> emptyTarget;
  Ref<LineRenderer> lr;
  Vector3 arrowDefPos, arrowDefRot;
  HarpoonState _harpoonState = HarpoonState::ReadyToShoot;
  /// The current shot is a shot at a fish.
  bool isHitFish = false;
  Ref<NPCController> _npcController;
  /// (rival's record, fish record, experience): once per catch.
  static inline Event<PassportPtr, PassportPtr, int> GetFish;

  void onStart();
  void SetHarpoon(const PassportPtr& pass);
  void StartShoot();
  void onShootTarget(Transform* fish);
  void SetHarpoonState(HarpoonState state);
  void MoveArrow();
  void EndShooting();
  void DrawLine();
  void CreateIK();
  void AttachHarpoon();
  void UpdateHarpoonState() { Update(); }
  Routine HitTarget(Ref<Transform> fish);

  void Update() override;
  void OnDestroy() override;

 private:
  /// Counts the shots, so that the hit sequence of an earlier shot never ends a later one.
  std::uint32_t shot_ = 0;
  /// One line material for every shot of this rival.
  std::shared_ptr<Material> lineMaterial_;
};
