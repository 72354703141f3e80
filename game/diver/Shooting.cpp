/*
 * Runs the speargun as a state machine: look for a fish at the screen centre, lock on, fire,
 * reload. Update drives FindTarget while ready and the fire and break-off checks while locked, and
 * SetHarpoonState carries a shot through its later states. The flying harpoon is for show;
 * HitTarget applies the damage on a timer, and ApplyFishDeath pays out the catch. onStart and then
 * SetHarpoon must have run before Update does anything. Routines started here outlive the frame,
 * so they test their references again after waiting.
 */
#include "game/diver/Shooting.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderNames.h"
#include "engine/ui/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiResources.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/PlayerParams.h"
#include "game/diver/DiverInputs.h"
#include "game/diver/DiverTexts.h"
#include "game/diver/FP_Input.h"
#include "game/diver/PlayerController.h"
#include "game/diver/PlayerHealth.h"
#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/platform/LeaderboardManager.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/shell/popups/PopupManager.h"

namespace {
// Searches depth first in child order and returns the first match; the starting transform itself
// is not compared.
Transform* FindDeep(Transform* t, std::string_view name) {
  if (!t) return nullptr;
  for (int i = 0; i < t->childCount(); ++i) {
    Transform* c = t->GetChild(i);
    if (c->gameObject()->name() == name) return c;
    if (Transform* d = FindDeep(c, name)) return d;
  }
  return nullptr;
}

void SetActive(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

Ref<RectTransform> RectOf(GameObject* go) { return go ? go->GetComponent<RectTransform>() : nullptr; }
}  // namespace

void Shooting::OnEnable() {
  subs_ += PopupManager::PopupOpen.Subscribe([this](bool open) { PopupOpen(open); });
  subs_ += PlayerParams::UpdateParams.Subscribe([this] { UpdateParams(); });
}

void Shooting::OnDisable() { subs_.Reset(); }

// Without parameters the last known range, radius and reload time stay in force.
void Shooting::UpdateParams() {
  GameManager* gm = GameManager::Instance();
  PlayerParams* params = gm ? gm->playersParams.get() : nullptr;
  if (!params) return;
  shootingLength = params->Get(EquipmentParams::shootingLenght);
  shootingRadius = params->Get(EquipmentParams::shootingRadius);
  reloadingTime = params->Get(EquipmentParams::reloadingTime);
}

void Shooting::onStart() {
  _animator = GetComponent<Animator>();
  _input = GetComponent<FP_Input>();
  // A single source is subscribed: the on-screen shot button if there is one, otherwise the
  // general fire input. Subscribing both could report one press twice.
  if (_input && _input->mobileInputs.shotButton) {
    fireSub_ = _input->mobileInputs.shotButton->isClicked.Subscribe([this](bool v) { IsClicked(v); });
  } else if (DiverInputs* inputs = GetComponent<DiverInputs>()) {
    fireSub_ = inputs->onFire.Subscribe([this](bool v) { IsClicked(v); });
  }
  // A placeholder that target points to whenever no fish is being shot at, so target does not have
  // to be null.
  GameObject* empty = GameObject::Create("PlayerEmptyTarget");
  emptyTarget = empty->transform();
  target = emptyTarget;
  if (aim) aim->SetEnabled(false);
  // The resting places are kept because UpdateAimUIPosition drags these elements after the fish
  // and StopFollow has to put them back.
  auto remember = [](GameObject* go, Ref<RectTransform>& rect, Vector2& pos) {
    rect = RectOf(go);
    if (rect) pos = rect->anchoredPosition();
  };
  remember(aim ? aim->gameObject() : nullptr, _aimRectTransform, _aimDefaultAnchoredPosition);
  remember(crossHairSet.get(), _crossHairSetRectTransform, _crossHairSetDefaultAnchoredPosition);
  remember(crossHairButton.get(), _crossHairButtonRectTransform, _crossHairButtonDefaultAnchoredPosition);
  remember(distanceTxt.get(), _distanceRectTransform, _distanceDefaultAnchoredPosition);
  if (GameManager* gm = GameManager::Instance()) {
    // The diver starts above water, which makes CanUpdate refuse aiming until this flag is
    // cleared.
    gm->isUpperWater = true;
    if (gm->playerController) gm->playerController->diveProcess = false;
  }
  Color::ParseHtmlString("#27607D", green);
  Color::ParseHtmlString("#FF5959", red);
  isInit = true;
}

// A missing player controller or health component does not block aiming, but a missing game
// manager or gun does. After DestroyHarpoon isDestroyed holds this false until SetHarpoon fits a
// new gun.
bool Shooting::CanUpdate() const {
  if (!isInit || !harpoon || isEquipShowing || isPopupShowing || isDestroyed) return false;
  GameManager* gm = GameManager::Instance();
  if (!gm || gm->isUpperWater || gm->isPaused) return false;
  if (PlayerController* pc = gm->playerController.get()) {
    if (!pc->current_equipment || pc->diveProcess) return false;
  }
  if (PlayerHealth* ph = gm->playerHealth.get(); ph && ph->isDead) return false;
  return true;
}

void Shooting::Update() {
  if (!CanUpdate()) return;
  switch (_harpoonState) {
    case HarpoonState::ReadyToShoot:
      FindTarget();
      // A click made while nothing is locked is dropped here; kept, it would fire by itself at the
      // next lock.
      fire = false;
      break;
    case HarpoonState::FollowTarget:
      HandleFire();
      // Firing or losing the fish ends the lock. Moving the aim after that would undo the resting
      // positions that StopFollow restores.
      if (_harpoonState != HarpoonState::FollowTarget) return;
      StopFollowConditions();
      if (_harpoonState == HarpoonState::FollowTarget) UpdateAimUIPosition();
      break;
    default:
      break;
  }
}

float Shooting::DistanceTo(const IFishTarget& fish) const {
  GameManager* gm = GameManager::Instance();
  // Measured from the diver's body rather than the camera; this object's own position is the
  // fallback.
  const Vector3 from = gm && gm->playerController ? gm->playerController->transform()->position() : transform()->position();
  return Vector3::Distance(from, fish.AimPoint());
}

void Shooting::SetLabels(bool distance, bool title, bool upgrade) {
  SetActive(distanceTxt, distance);
  SetActive(fishTitleGO, title);
  SetActive(upgradeGO, upgrade);
}

void Shooting::FindTarget() {
  Camera* cam = Camera::main();
  if (!cam) return;
  const Vector3 centre(static_cast<float>(cam->pixelWidth() / 2), static_cast<float>(cam->pixelHeight() / 2), 0);
  const Ray ray = cam->ScreenPointToRay(centre);
  const std::uint32_t enemy = LayerMask::GetMask("enemy");
  RaycastHit hit;
  Collider* found = nullptr;
  // The sweep reaches 400 units, far past what a lock needs, so the name and distance also show
  // for fish out of range.
  if (Physics::SphereCast(ray.origin, shootingRadius, ray.direction, hit, 400.0f, enemy)) {
    found = hit.collider;
  } else {
    // A sweep never reports what it starts inside, so a fish already within the aim radius of the
    // lens would be invisible to it; take the nearest such fish instead.
    float best = Mathf::Infinity;
    for (Collider* c : Physics::OverlapSphere(ray.origin, shootingRadius, enemy)) {
      const float d = Vector3::Distance(c->transform()->position(), ray.origin);
      if (d < best) best = d, found = c;
    }
  }
  if (!found) {
    SetLabels(false, false, false);
    return;
  }
  // The fish component is expected exactly two levels above the collider that was hit.
  Transform* parent = found->transform()->parent();
  Transform* grand = parent ? parent->parent() : nullptr;
  IFishTarget* fish = grand ? grand->gameObject()->GetComponent<IFishTarget>() : nullptr;
  // Something else on the fish layer, or a fish without its component: ignored for this frame.
  if (!fish) return;
  // Remembered even when the fish is too far away; the range test below decides whether a lock
  // starts.
  fishFollowTarget = fish;

  const float distance = DistanceTo(*fish);
  SetActive(distanceTxt, true);
  if (distanceVal) {
    distanceVal->SetText(fmt::format("{:.0f}", std::round(distance)) + DiverShell::Localize(DiverTexts::kMetres));
  }
  // The lock needs the fish within nine tenths of the range: with a range of 20, a fish at 17 is
  // locked and one at 19 shows in red.
  if (distance < 0.9f * shootingLength) {
    if (distanceVal) distanceVal->SetColor(green);
    if (!CheckIfNPCTarget(fish)) StartRoutine(StartFollow());
  } else if (distanceVal) {
    distanceVal->SetColor(red);
  }
  SetActive(fishTitleGO, true);
  if (fishTitle) {
    PassportPtr item = fish->FishPassport();
    fishTitle->SetText(item ? item->GetTitle() : std::string());
  }
  // The upgrade hint is for fish whose alert distance exceeds the gun's range, for example 25
  // against 20.
  if (fish->FishNearAlertDist() > shootingLength) SetActive(upgradeGO, true);
}

// Returns true when a rival has already reached this fish, which denies the diver the lock. It
// also changes rivals: one still on its way to the fish loses it and is sent to find another.
// Without a rival service the fish is free.
bool Shooting::CheckIfNPCTarget(IFishTarget* fish) const {
  if (!services || !services->rivals) return false;
  for (IRivalDiver* rival : services->rivals()) {
    if (!rival || rival->RivalTargetFish() != fish) continue;
    if (rival->RivalStatus() == NPCStatus::TargetReached) return true;
    rival->ClearRivalTarget();
    rival->SetStatus(NPCStatus::FindTarget);
  }
  return false;
}

// The state changes after the end of the frame, so HandleFire first runs for this lock in a later
// frame than the one that found the fish.
Routine Shooting::StartFollow() {
  DiverShell::LogEvent(DiverTexts::kStartFollow, DiverTexts::kCount, 0, true);
  if (aim) aim->SetEnabled(true);
  onPlayerFollow(true);
  co_await EndOfFrame();
  SetActive(btnShoot, true);
  SetHarpoonState(HarpoonState::FollowTarget);
}

// Restores the aim display and tells listeners the lock is over. It does not touch _harpoonState,
// so each caller sets the next state itself.
Routine Shooting::StopFollow() {
  if (aim) aim->SetEnabled(false);
  if (_aimRectTransform) _aimRectTransform->SetAnchoredPosition(_aimDefaultAnchoredPosition);
  if (_crossHairSetRectTransform) _crossHairSetRectTransform->SetAnchoredPosition(_crossHairSetDefaultAnchoredPosition);
  if (_crossHairButtonRectTransform)
    _crossHairButtonRectTransform->SetAnchoredPosition(_crossHairButtonDefaultAnchoredPosition);
  if (_distanceRectTransform) _distanceRectTransform->SetAnchoredPosition(_distanceDefaultAnchoredPosition);
  onDisableControls(false);
  co_await EndOfFrame();
  SetActive(btnShoot, false);
  onPlayerFollow(false);
}

void Shooting::StopFollowConditions() {
  IFishTarget* fish = fishFollowTarget.get();
  // The fish can disappear during the lock, for instance when its object is destroyed; that ends
  // the lock without a message.
  if (!fish) {
    StartRoutine(StopFollow());
    SetHarpoonState(HarpoonState::ReadyToShoot);
    return;
  }
  PassportPtr item = fish->FishPassport();
  const bool dead = item && item->eqSer.isDead;
  const float distance = DistanceTo(*fish);
  const float limit = FollowBreakDistance();
  if (!dead && distance <= limit) return;
  if (PlayerInfo* profile = DiverShell::Profile()) {
    // Every lock lost to distance or death adds to the count. The tip shows while the count was
    // below 50, and for distance alone, not for a dead fish.
    const int before = profile->msgFishToFar();
    profile->SetmsgFishToFar(before + 1);
    if (before < 50 && distance > limit) DiverShell::MiddleTip(DiverTexts::kFishSwamAway);
  }
  // The pattern is checked at run time, so it has to accept two numbers; fmt throws on a mismatch.
  Debug::Log(fmt::format(fmt::runtime(DiverTexts::kStopFollowLog), distance, limit));
  StartRoutine(StopFollow());
  SetHarpoonState(HarpoonState::ReadyToShoot);
}

void Shooting::UpdateAimUIPosition() {
  IFishTarget* fish = fishFollowTarget.get();
  Camera* cam = Camera::main();
  if (!fish || !cam) return;
  Vector3 screen = cam->WorldToScreenPoint(fish->AimPoint());
  // A point behind the camera would project to a misleading place on the screen, so the aim stays
  // where it was.
  if (screen.z <= 0) return;
  screen.y += aimUiScreenOffsetY;
  RectTransform* reference = _crossHairSetRectTransform ? _crossHairSetRectTransform.get() : _aimRectTransform.get();
  if (!reference) return;
  Vector2 point(screen.x, screen.y);
  Canvas* canvas = reference->gameObject()->GetComponentInParent<Canvas>();
  if (canvas) {
    // An overlay canvas is drawn without a camera, and the conversion expects null for it.
    const Camera* canvasCam = canvas->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay ? nullptr : canvas->worldCamera();
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas->gameObject()->GetComponent<RectTransform>(),
                                                                 point, canvasCam, local))
      point = local;
  }
  // All of them get the one point worked out for the reference's canvas; the distance label
  // follows with its own offset.
  for (RectTransform* r :
       {_aimRectTransform.get(), _crossHairSetRectTransform.get(), _crossHairButtonRectTransform.get()})
    if (r) r->SetAnchoredPosition(point);
  if (_distanceRectTransform) _distanceRectTransform->SetAnchoredPosition(point + Vector2(0, distanceUiOffsetY));
}

// The button flag and the mouse react to a press, but the space key counts as long as it is held,
// so holding it fires as soon as a fish is locked.
void Shooting::HandleFire() {
  if (!(fire || Input::GetMouseButtonDown(0) || Input::GetKey(KeyCode::Space))) return;
  StartRoutine(StopFollow());
  SetHarpoonState(HarpoonState::onShoot);
  // Cleared after use, so one click cannot fire a second shot after the reload.
  fire = false;
}

// Calls itself during a shot: onShoot leads to StartShoot, which sets MoveArrow, and then to
// HitFish, where the state rests until onReload sets ReadyToShoot. FollowTarget returns early
// because it is the one state that shows the crosshair; the others end in DisableCrossHair.
void Shooting::SetHarpoonState(HarpoonState state) {
  _harpoonState = state;
  switch (state) {
    case HarpoonState::FollowTarget:
      SetActive(crossHairButton, true);
      SetActive(crossHairSet, true);
      SetActive(crossHairNotSet, false);
      onDisableControls(true);
      return;
    case HarpoonState::onShoot:
      onShootButton();
      StartRoutine(onReload());
      // Has to follow onShootButton, which stores the fish that HitFish reads.
      SetHarpoonState(HarpoonState::HitFish);
      break;
    case HarpoonState::HitFish:
      // Only a fish alive at the moment of firing takes the hit: a shot at nothing hits nothing.
      if (shotFish_) StartRoutine(HitTarget(shotFish_));
      // Forgotten once the hit is under way, so a later FishHitted call cannot deal the same
      // shot's damage again.
      shotFish_ = nullptr;
      break;
    case HarpoonState::EndShooting:
      if (!isDestroyed) target = emptyTarget;
      break;
    default:
      break;
  }
  DisableCrossHair();
}

void Shooting::DisableCrossHair() {
  SetActive(crossHairButton, false);
  SetActive(crossHairSet, false);
  SetActive(crossHairNotSet, true);
}

// Breaks the lock from outside; PlayerHealth calls it when the air runs out.
void Shooting::StopFollowTarget() {
  StartRoutine(StopFollow());
  SetHarpoonState(HarpoonState::ReadyToShoot);
}

void Shooting::EndShooting() {
  if (!isDestroyed) target = emptyTarget;
}

void Shooting::FishHitted(bool) { SetHarpoonState(HarpoonState::HitFish); }

void Shooting::DrawLine() {
  if (!arrow) return;
  GameObject* go = GameObject::Create("Line");
  go->transform()->SetPosition(arrow->transform()->position());
  auto* line = go->AddComponent<LineRenderer>();
  line->startWidth = line->endWidth = 0.01f;
  line->startColor = line->endColor = Color::gray;
  line->SetSharedMaterial(std::make_shared<Material>(ShaderName::kSpecular));
  lr = line;
}

std::vector<RaycastResult> Shooting::GetEventSystemRaycastResults() const {
  const Vector3 mouse = Input::mousePosition();
  EventSystem* events = EventSystem::current();
  return events ? events->RaycastAll({mouse.x, mouse.y}) : std::vector<RaycastResult>{};
}

void Shooting::onShootButton() {
  IFishTarget* fish = fishFollowTarget.get();
  // If the fish is gone no harpoon is created and shotFish_ is not set, though the caller still
  // starts the reload.
  if (!fish) return;
  if (aim) aim->SetEnabled(false);
  target = fish->FishTransform();
  // Kept apart from fishFollowTarget, which a new search may overwrite; the hit must land on the
  // fish that was aimed at.
  shotFish_ = fishFollowTarget;
  SetLabels(false, false, false);
  StartShoot();
}

void Shooting::StartShoot() {
  DiverShell::LogEvent(DiverTexts::kPlayerShoot, DiverTexts::kCount, 1, true);
  StartShooting();
  // The loaded arrow is hidden while the projectile flies, and onReload shows it again.
  SetActive(arrow, false);
  DiverShell::PlaySound(SoundsTitles::shoot1);
  SetHarpoonState(HarpoonState::MoveArrow);
  CreateVFXShoot();
  // Two kicks at once would both write the camera position, so the running one is stopped first.
  if (recoil_) StopRoutine(recoil_);
  recoil_ = StartRoutine(Recoil());
}

// Kicks the camera container back 5 units in 0.1 s and eases it home over 0.8 s. The kick moves in
// world space along the view at firing. The return runs in local space, so the camera comes home
// to its anchor even if the diver has moved meanwhile.
Routine Shooting::Recoil() {
  GameManager* gm = GameManager::Instance();
  Ref<Transform> container = gm ? gm->CameraContainer : nullptr;
  if (!container) {
    CreateVFXShoot();
    co_return;
  }
  // The rest pose is taken once: a kick that starts before the last one settled would otherwise
  // take the displaced pose as its rest and leave the camera off its anchor.
  if (!recoilRestKnown_) {
    recoilRest_ = container->localPosition();
    recoilRestKnown_ = true;
  }
  // A stopped earlier kick may have left the container displaced, so this one starts from rest.
  container->SetLocalPosition(recoilRest_);
  const Vector3 from = container->position();
  const Vector3 to = from - container->forward() * 5.0f;
  for (float start = Time::time();;) {
    co_await NextFrame();
    if (!container) co_return;
    const float t = Mathf::Clamp01((Time::time() - start) / 0.1f);
    container->SetPosition(Vector3::Lerp(from, to, t));
    if (t >= 1) break;
  }
  CreateVFXShoot();
  const Vector3 kicked = container->localPosition();
  for (float start = Time::time();;) {
    co_await NextFrame();
    if (!container) co_return;
    const float t = Mathf::Clamp01((Time::time() - start) / 0.8f);
    container->SetLocalPosition(Vector3::Lerp(kicked, recoilRest_, t));
    if (t >= 1) break;
  }
}

// Needs a child named ShootingPoint somewhere inside the gun model; without it, or without a
// projectile prefab, nothing is launched.
void Shooting::CreateVFXShoot() {
  if (!harpoon || !projectile) return;
  Transform* point = FindDeep(harpoon->transform(), "ShootingPoint");
  if (!point) return;
  GameObject* shot = Instantiate(projectile, point->position(), Quaternion::identity);
  IFishTarget* fish = fishFollowTarget.get();
  shot->transform()->LookAt(fish ? fish->AimPoint() : Vector3::zero);
  // The push is a force over one physics step on a body of mass 1: about 100 m/s at the 0.02 s
  // step, so the harpoon reaches a fish in range before the hit lands 0.2 s later.
  if (auto* body = shot->GetComponent<Rigidbody>()) body->AddForce(shot->transform()->forward() * 5000.0f, ForceMode::Force);
}

Routine Shooting::onReload() {
  PlayerInfo* profile = DiverShell::Profile();
  // Read once, so a tutorial that ends during the reload does not make the bar appear halfway.
  const bool showBar = profile && profile->TutorialCompleted();
  if (showBar) {
    SetActive(reloadingPanel, true);
    if (reloadingImg) reloadingImg->SetFillAmount(0);
  }
  const float start = Time::time();
  const float length = reloadingTime;
  // The length is fixed at the start, so a parameter change does not bend a running reload: 1 s
  // into 4 s fills a quarter. A length of 0 skips the loop and with it the division.
  while (Time::time() - start < length) {
    if (showBar && reloadingImg) reloadingImg->SetFillAmount((Time::time() - start) / length);
    co_await NextFrame();
  }
  if (showBar && reloadingImg) reloadingImg->SetFillAmount(1);
  SetActive(arrow, true);
  SetActive(reloadingPanel, false);
  // Takes the state out of HitFish, which lets Update search for fish again.
  SetHarpoonState(HarpoonState::ReadyToShoot);
}

// Holds the fish by reference through the waits and leaves if its transform disappears. A shot
// deals its damage once; the rest is animation.
Routine Shooting::HitTarget(Ref<IFishTarget> fish) {
  Ref<Transform> hitTransform = fish ? fish->FishTransform() : nullptr;
  if (!hitTransform) co_return;
  Ref<Renderer> renderer = hitTransform->gameObject()->GetComponentInChildren<Renderer>();
  Color startColour = Color::white;
  if (renderer && renderer->material()) startColour = renderer->material()->color();
  const Vector3 startEuler = hitTransform->eulerAngles();
  const Vector3 startPos = hitTransform->position();
  Color cyan;
  Color::ParseHtmlString("#00E6FF", cyan);
  const float begin = Time::time();
  bool applied = false;
  // The hit lands 0.2 s in while the fish rolls, sinks and flashes for a second (and its colour
  // comes back over a second more).
  for (;;) {
    co_await NextFrame();
    if (!hitTransform) co_return;
    const float elapsed = Time::time() - begin;
    const float t = Mathf::Clamp01(elapsed);
    // The pose is computed from the starting values and not added up, so the frame rate does not
    // change it: at 0.5 s the fish is turned 7.5 degrees and lowered by 0.15.
    hitTransform->SetRotation(Quaternion::Euler(startEuler + Vector3(15 * t, 0, 0)));
    hitTransform->SetPosition(Vector3(startPos.x, startPos.y - 0.3f * t, startPos.z));
    if (renderer && renderer->material())
      renderer->material()->SetColor(elapsed < 1 ? Color::Lerp(startColour, cyan, elapsed)
                                                 : Color::Lerp(cyan, Color::white, Mathf::Clamp01(elapsed - 1)));
    if (!applied && elapsed >= 0.2f) {
      applied = true;
      IFishTarget* f = fish.get();
      // The fish may have died or lost its state in the 0.2 s since the shot; it then takes no
      // damage and pays no second reward.
      if (!f || f->FishCurrentState() == FishState::None || f->FishCurrentState() == FishState::Death) co_return;
      PassportPtr item = f->FishPassport();
      if (!item) co_return;
      GameManager* gm = GameManager::Instance();
      const float damage = gm && gm->playersParams ? gm->playersParams->Get(EquipmentParams::damage) : 0.0f;
      // Rounded to the nearest whole number, so 12.6 takes 13 points; with no parameters the hit
      // takes nothing but GetHit is still called.
      item->eqSer.healthAmount -= static_cast<int>(std::nearbyint(damage));
      f->GetHit();
      if (item->eqSer.healthAmount <= 0) {
        ApplyFishDeath(f);
        co_return;
      }
    }
    // The colour run ends at 2 s on white, so the loop goes slightly beyond it and the original
    // colour is then put back.
    if (elapsed >= 2.2f) break;
  }
  if (hitTransform && renderer && renderer->material()) renderer->material()->SetColor(startColour);
}

// Books a killed fish: experience, pearl, pocket, popup, scores and statistics, with the events
// last so listeners find the profile already updated. Each part is skipped if its service is
// absent.
void Shooting::ApplyFishDeath(IFishTarget* fishNPC) {
  if (!fishNPC) return;
  PassportPtr fish = fishNPC->FishPassport();
  if (!fish) return;
  PlayerInfo* profile = DiverShell::Profile();
  const float exp = fish->GetParamOr(EquipmentParams::experience, 0.0f);
  // The profile gets whole points: 12.7 adds 12, and GetFish reports the same number.
  const int expInt = static_cast<int>(exp);
  if (profile) profile->SetExperience(profile->Experience() + expInt);
  // The pearl and the position are read before the state change and the move to the pocket, while
  // the fish is still as it was when hit.
  const bool pearl = fishNPC->FishHasPearl();
  const Vector3 where = fishNPC->FishTransform() ? fishNPC->FishTransform()->position() : Vector3::zero;
  if (services && services->showKillText) services->showKillText(where, pearl ? "1" : fmt::format("+{} exp", exp), pearl);
  if (pearl && profile) profile->SetPearls(profile->Pearls() + 1);
  // The fish dies before its record moves into the pocket: the move is what saves the record, and
  // the saved catch must say it is dead.
  fishNPC->SetState(FishState::Death);
  EquipmentSystem* es = EquipmentSystem::Instance();
  if (es && es->equipmentControllerExt) es->equipmentControllerExt->ChangeParent(fish, es->pocket, true);
  if (profile && profile->TutorialCompleted()) {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->popupManager) {
      const float weight = fish->GetParamOr(EquipmentParams::fishWeight, 0.0f);
      gm->popupManager->Add(PopupManager::Build(PopupType::Congratulation)
                                .AddTitle(fish->GetTitle())
                                .AddBody(fmt::format("{:.2f}", weight) + " " + DiverShell::Localize(DiverTexts::kPounds))
                                .AddImage(Resources::LoadSprite(fish->iconPath)));
    }
  }
  const std::string typeName(ToString(fish->equipmentType));
  if (FAnalytics* hub = FAnalytics::Instance()) hub->PostScore(typeName, profile ? profile->UserLevel() : 0, fish->goldPrice);
  if (GameManager* gm = GameManager::Instance(); gm && gm->Leaderboard) gm->Leaderboard->SubmitScore();
  int killed = 0;
  if (profile) {
    killed = profile->FishesKilled() + 1;
    profile->SetFishesKilled(killed);
    // The counts are changed in a local copy and take effect through the setter. A type that is
    // not in it yet starts at 0, so its first kill stores 1.
    OrderedDict<EquipmentType, int> byType = profile->FishesKilledType();
    int n = 0;
    byType.TryGetValue(fish->equipmentType, n);
    byType[fish->equipmentType] = n + 1;
    profile->SetFishesKilledType(byType);
  }
  DiverShell::LogEvent(DiverTexts::kFishesKilled, DiverTexts::kCount, killed);
  DiverShell::LogEvent(DiverTexts::kFishKilled, DiverTexts::kType, typeName);
  onPlayerShoot();
  GetFish(es ? es->person : nullptr, fish, expInt);
}

// Builds the gun model and makes it the current one. The previous model is not removed here;
// DestroyHarpoon does that. If the prefab cannot be loaded, the fields keep their earlier values.
void Shooting::SetHarpoon(const PassportPtr& pass) {
  if (!pass) return;
  const Prefab* prefab = Resources::LoadPrefab(pass->prefabPath);
  if (!prefab) {
    Debug::LogWarning(fmt::format("No speargun model {}", pass->prefabPath));
    return;
  }
  GameObject* model = Instantiate(prefab, harpoonParent.get());
  harpoon = model;
  Transform* mt = model->transform();
  // The model must have the arrow's holder as its second child and the arrow as that holder's
  // first child. Otherwise both stay null and the arrow steps are skipped.
  arrowParent = mt->childCount() > 1 ? mt->GetChild(1)->gameObject() : nullptr;
  arrow = arrowParent && arrowParent->transform()->childCount() > 0 ? arrowParent->transform()->GetChild(0)->gameObject()
                                                                     : nullptr;
  SetHarpoonState(HarpoonState::ReadyToShoot);
  projectile = Resources::LoadPrefab(pass->effectPath);
  isDestroyed = false;
  if (arrow) {
    arrowDefPos = arrow->transform()->localPosition();
    arrowDefRot = arrow->transform()->localEulerAngles();
  }
  // Links both ways: the model carries the item record, and the record points back to its model.
  model->AddComponent<Equipment>()->equipment = pass;
  pass->gO = model;
  harpoonPass = pass;
}

void Shooting::DestroyHarpoon() {
  if (!harpoon) return;
  // Stops aiming through CanUpdate and keeps target from being reset until SetHarpoon clears the
  // flag.
  isDestroyed = true;
  Destroy(harpoon.get());
  // Dropped at once, so a second call returns early and nothing here goes on using the model being
  // destroyed.
  harpoon = nullptr;
  if (lr) Destroy(lr->gameObject());
}
