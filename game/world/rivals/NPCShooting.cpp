/*
 * Carries out a rival's shot from aim to catch. `onStart` and then `SetHarpoon` prepare the arm,
 * the harpoon and the arrow's rest pose; `StartShoot` frees the arrow and draws the line, and
 * `Update` flies it until it counts as a hit. `HitTarget` then waits briefly, credits the fish to
 * the rival and closes the shot through `EndShooting`, which restores the arrow and sends
 * `NPCController` looking for another fish. `shot_` changes at each start and end, so a waiting
 * `HitTarget` can tell whether its shot is still the current one.
 */
#include "game/world/rivals/NPCShooting.h"

#include "engine/anim/Animator.h"
#include "engine/anim/TwoBoneIK.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderNames.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/diver/DiverWorld.h"
#include "game/world/rivals/NPCController.h"
#include "game/world/rivals/RivalTexts.h"

namespace {
// Gives null for a missing object or too few children, so lookups can be chained without checks
// between them.
Transform* ChildOf(const Ref<GameObject>& o, int index) {
  return o && o->transform()->childCount() > index ? o->transform()->GetChild(index) : nullptr;
}
}  // namespace

void NPCShooting::onStart() {
  _animator = GetComponent<Animator>();
  _npcController = GetComponent<NPCController>();
  // Needs the animator fetched above.
  CreateIK();
  emptyTarget = GameObject::Create(RivalTexts::kEmptyTarget)->transform();
  target = emptyTarget;
}

void NPCShooting::CreateIK() {
  if (!rigLayerPref || !_animator) return;
  rigLayer = Instantiate(rigLayerPref, _animator->transform());
  Transform* first = ChildOf(rigLayer, 0);
  twoBoneIk = first ? first->gameObject()->GetComponent<TwoBoneIKConstraint>() : nullptr;
  if (!twoBoneIk) return;
  // The constraint bends the right arm, from upper arm to hand.
  twoBoneIk->root = _animator->GetBoneTransform(HumanBodyBones::RightUpperArm);
  twoBoneIk->mid = _animator->GetBoneTransform(HumanBodyBones::RightLowerArm);
  twoBoneIk->tip = _animator->GetBoneTransform(HumanBodyBones::RightHand);
}

void NPCShooting::SetHarpoon(const PassportPtr& pass) {
  if (harpoonPref) {
    Transform* spine = _animator ? _animator->GetBoneTransform(HumanBodyBones::Spine) : nullptr;
    harpoon = Instantiate(harpoonPref, spine ? spine : transform());
    harpoonEffects = harpoon->GetComponentInChildren<ParticleSystem>(true);
    // The prefab's layout matters: its first child is the holder, and the holder's first child is
    // the arrow.
    Transform* holder = ChildOf(harpoon, 0);
    arrowParent = holder ? holder->gameObject() : nullptr;
    Transform* a = ChildOf(arrowParent, 0);
    arrow = a ? a->gameObject() : nullptr;
    AttachHarpoon();
    if (arrow) {
      // The rest pose is noted before any shot, since `EndShooting` puts the arrow back to it.
      arrowDefPos = arrow->transform()->localPosition();
      arrowDefRot = arrow->transform()->localEulerAngles();
    }
    if (pass) {
      harpoon->AddComponent<Equipment>()->equipment = pass;
      // Ties the speargun's record to the object just made for it.
      pass->gO = harpoon.get();
    }
  }
  // `shootingLength` goes in as a factor and comes out as the range: 2 doubles `shootingLength0`,
  // while zero or less counts as 1. A second call would scale the range already scaled.
  shootingLength = shootingLength0 * (shootingLength > 0 ? shootingLength : 1);
}

void NPCShooting::AttachHarpoon() {
  // The constraint runs after animation by itself; pointing it at the grip is the whole rebuild.
  if (twoBoneIk) twoBoneIk->target = ChildOf(arrowParent, 1);
}

void NPCShooting::StartShoot() {
  if (snd_shoot && !snd_shoot->isPlaying()) snd_shoot->Play();
  if (harpoonEffects) harpoonEffects->Emit(5);
  Transform* fish = target.get();
  if (arrow && fish) {
    // Freed with its world position kept, so turning the diver below does not swing the arrow
    // along.
    arrow->transform()->SetParent(nullptr, true);
    transform()->LookAt(fish);
    arrow->transform()->LookAt(fish);
  } else if (fish) {
    transform()->LookAt(fish);
  }
  // From here on, a `HitTarget` still waiting from an earlier shot no longer matches and cannot
  // end this one.
  ++shot_;
  DrawLine();
  _harpoonState = HarpoonState::MoveArrow;
}

void NPCShooting::onShootTarget(Transform* fish) {
  target = fish;
  isHitFish = true;
  StartShoot();
}

void NPCShooting::DrawLine() {
  Transform* grip = ChildOf(arrowParent, 1);
  GameObject* line = GameObject::Create("HarpoonLine");
  line->transform()->SetPosition(grip ? grip->position() : transform()->position());
  auto* renderer = line->AddComponent<LineRenderer>();
  // Made on the first shot and reused by the later lines.
  if (!lineMaterial_) lineMaterial_ = std::make_shared<Material>(ShaderName::kSpecular);
  renderer->SetSharedMaterial(lineMaterial_);
  renderer->startColor = renderer->endColor = Color(0.5f, 0.5f, 0.5f, 1);
  renderer->startWidth = renderer->endWidth = 0.01f;
  renderer->SetPositionCount(2);
  renderer->SetPosition(0, line->transform()->position());
  // Both ends start at one point; `MoveArrow` stretches the line as the arrow flies.
  renderer->SetPosition(1, line->transform()->position());
  lr = renderer;
}

void NPCShooting::Update() {
  // After a hit the arrow stays put, but the line must still follow the diver's movement.
  if (_harpoonState == HarpoonState::MoveArrow || _harpoonState == HarpoonState::HitFish) MoveArrow();
}

void NPCShooting::MoveArrow() {
  Transform* fish = target.get();
  // The fish may vanish in flight or during the wait after the hit; either way the shot ends here.
  if (!fish || fish == emptyTarget.get()) {
    EndShooting();
    return;
  }
  Transform* a = arrow ? arrow->transform() : nullptr;
  if (_harpoonState == HarpoonState::MoveArrow) {
    Vector3 tip = a ? a->position() : transform()->position();
    if (a) {
      // Aimed anew each frame, so the arrow follows a swimming fish.
      a->LookAt(fish);
      a->SetPosition(a->position() + a->forward() * arrowSpeed * Time::deltaTime());
      tip = a->position();
    }
    // Beyond the range or at the fish, either way a hit: a rival never misses.
    if (!a || Vector3::Distance(tip, transform()->position()) > shootingLength ||
        Vector3::Distance(tip, fish->position()) < 0.5f)
      SetHarpoonState(HarpoonState::HitFish);
  }
  if (lr) {
    Transform* grip = ChildOf(arrowParent, 1);
    lr->SetPosition(0, grip ? grip->position() : transform()->position());
    // Without an arrow the line runs straight to the fish.
    lr->SetPosition(1, a ? a->position() : fish->position());
  }
}

void NPCShooting::SetHarpoonState(HarpoonState state) {
  // The state changes before the routine starts, so `MoveArrow` does not report the same hit again
  // next frame.
  _harpoonState = state;
  if (state == HarpoonState::EndShooting) EndShooting();
  if (state == HarpoonState::HitFish) StartRoutine(HitTarget(target));
}

// The fish is taken by value because `EndShooting` may reset `target` while this routine waits.
Routine NPCShooting::HitTarget(Ref<Transform> fish) {
  const std::uint32_t shot = shot_;
  IFishTarget* fishNpc = nullptr;
  if (Transform* t = fish.get()) {
    // The target may be a part of the fish, so the search climbs to the object that carries the
    // interface.
    for (Transform* p = t; p && !fishNpc; p = p->parent()) fishNpc = p->gameObject()->GetComponent<IFishTarget>();
    const Vector3 e = t->eulerAngles();
    // Over one second the fish tips by 15 degrees and sinks by 0.3; this plays before it is known
    // whose catch it is.
    Tweens::Rotate(t, Vector3(e.x + 15, e.y, e.z), 1);
    Tweens::MoveY(t, t->position().y - 0.3f, 1);
    if (auto* r = t->gameObject()->GetComponentInChildren<Renderer>(); r && r->material()) {
      Color tint, back;
      Color::ParseHtmlString(RivalTexts::kHitTint, tint);
      Color::ParseHtmlString(RivalTexts::kHitTintBack, back);
      // One second to the hit tint, then one second back.
      Tweens::Sequence().Append(Tweens::Tint(r->material(), tint, 1)).Append(Tweens::Tint(r->material(), back, 1));
    }
  }
  // The record outlives the fish's object, so it is held here before the wait.
  PassportPtr record = fishNpc ? fishNpc->FishPassport() : nullptr;
  // The raw pointer must not be used after the wait, as the fish's object may be gone by then;
  // this reference is checked instead.
  Ref<IFishTarget> fishRef = fishNpc;
  co_await Seconds(0.2);

  // A fish the diver has already killed is his catch: the harpoon only finds its body.
  const bool takenByDiver = !record || record->eqSer.isDead;
  NPCController* rival = _npcController.get();
  EquipmentSystem* es = EquipmentSystem::Instance();
  if (!takenByDiver && rival && rival->pass) {
    if (es && es->equipmentControllerExt) es->equipmentControllerExt->ChangeParent(record, rival->pass, true);
    if (record->HasParam(EquipmentParams::fishWeight)) {
      // A caught fish gets a weight of its own: the parameter lists are shared with the
      // catalogue record, and scaling them there would grow every fish of the kind.
      if (record->equipmentParams)
        record->equipmentParams = std::make_shared<std::vector<EquipmentParams>>(*record->equipmentParams);
      if (record->equipmentParamFloats)
        record->equipmentParamFloats = std::make_shared<std::vector<float>>(*record->equipmentParamFloats);
      // A weight of 2 becomes something between 1.4 and 6. It must follow the copying above, or
      // the shared lists would change.
      record->SetParam(EquipmentParams::fishWeight,
                       record->GetParamOr(EquipmentParams::fishWeight, 0) * Random::Range(0.7f, 3.0f));
    }
    // The fraction is dropped, so 7.9 counts as 7; a fish without the parameter brings 0.
    const int experience = static_cast<int>(record->GetParamOr(EquipmentParams::experience, 0));
    GetFish(rival->pass, record, experience);
    if (IFishTarget* f = fishRef.get()) {
      // A fish already in `Death` is not sent there a second time.
      const FishState state = f->FishCurrentState();
      if (state != FishState::None && state != FishState::Death) f->SetState(FishState::Death);
    }
  }
  co_await Seconds(1);
  // If the shot began as number 5 and `EndShooting` ran during the wait, `shot_` is now 6 and
  // nothing is left to close. The catch above still counts.
  if (shot != shot_) co_return;
  _harpoonState = HarpoonState::EndShooting;
  EndShooting();
}

void NPCShooting::EndShooting() {
  if (arrow && arrowParent) {
    // Joined to the holder first, since the rest pose is given in the holder's space.
    arrow->transform()->SetParent(arrowParent->transform(), false);
    arrow->transform()->SetLocalPosition(arrowDefPos);
    arrow->transform()->SetLocalEulerAngles(arrowDefRot);
  }
  target = emptyTarget;
  if (lr) Destroy(lr->gameObject());
  lr = nullptr;
  // A shot ended is a shot no hit sequence may end again.
  ++shot_;
  _harpoonState = HarpoonState::ReadyToShoot;
  if (NPCController* rival = _npcController.get()) {
    // Cleared before the request, because `FindTarget` keeps a target it already has. The request
    // comes last, as it may choose the next fish at once.
    rival->target = nullptr;
    rival->SetStatus(NPCStatus::FindTarget);
  }
}

void NPCShooting::OnDestroy() {
  if (emptyTarget) Destroy(emptyTarget->gameObject());
}
