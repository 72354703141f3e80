#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"
#include "game/diver/DiverWorld.h"

class Animator;
class AudioSource;
class CharacterController;
class GameObject;
class NPCShooting;
class Transform;

/// A rival diver: jumps off the boat, sinks, chooses a fish among those the spawner keeps, swims
/// to it and hands the shot to its speargun (`NPCShooting`), then chooses the next fish.
class NPCController : public Component, public IRivalDiver {
 public:
  /// Frames between two searches of a rival that found no fish. The spawner brings new fish in
  /// as the diver swims, so a rival that gives up once would float idle for the rest of the dive.
  static constexpr int kRetryFrames = 30;

  Ref<CharacterController> character;
  Ref<Animator> animator;
  /// The splash of the jump.
  Ref<AudioSource> diveToWater;
  /// The rival's own item record.
  PassportPtr pass;
  /// The rival's speargun item.
  PassportPtr current_equipment;
  /// Swimming speed, metres per second.
  float speed = 1;
  /// Probe points beside the body, used only by `MoveDiver`.
  Ref<Transform> dot_obhod1, dot_obhod2;
  Ref<NPCShooting> _shooting;
  /// Obstacle-avoidance state of `MoveDiver`: 0 none, 1 body probe, 2 and 3 the side probes.
  float rotate_point = 0;
  /// Game time at which the current avoidance window of `MoveDiver` ends.
  float time_for_rotate = 0;
  bool isInit = false;
  NPCStatus npcStatus = NPCStatus::Idle;
  /// The fish objects considered at the last choice.
  std::vector<Ref<GameObject>> targetList;
  /// The chosen fish, or none.
  Ref<Transform> target;
  /// Raised with every status `SetStatus` accepts.
  Event<NPCStatus> npcStatusChanged;
  /// While set, `SetStatus` records the status and does nothing more.
  bool locked = false;
  /// The splash may play: off while the game is paused or a full-screen view is open.
  bool playSound = true;
  /// The current target of every rival, rebuilt at each choice.
  std::vector<Ref<Transform>> fishersTargets;
  /// The one-second sinking phase of the dive.
  bool diveProcess = false;

  /// Set-up of a new rival from its item record.
  void Init(const PassportPtr& passport);
  void SetStatus(NPCStatus status) override;
  /// The farthest eligible fish, or none.
  Transform* FindTarget();
  /// One frame of the approach.
  void MoveToTarget();
  /// One frame of an approach that steers around obstacles.
  void MoveDiver();
  GameObject* GetTarget() const;
  void GetHit(int /*damage*/) {}
  void SetPause(bool /*isPause*/) {}
  Routine WaitSeconds(float sec, NPCStatus prevStatus);
  Routine DestroyBody();

  // What the diver's speargun asks of a rival.
  IFishTarget* RivalTargetFish() const override;
  void ClearRivalTarget() override { target = nullptr; }
  NPCStatus RivalStatus() const override { return npcStatus; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Routine DiveSequence();
  SubscriptionSet subs_;
  int retryFrames_ = 0;
};
