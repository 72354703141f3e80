/*
 * Flies coin and spark effects between interface elements by turning the elements' screen
 * positions into world points in front of the camera. The launching methods convert both ends,
 * place the pull point over the target and move the emitter there with a tween. Copies are
 * recorded in two lists and stay until RemoveAllParticles, which runs when the upgrade or fishing
 * pond view closes while this component is enabled. The conversions need m_Camera, which Start
 * fills in if the scene left it empty.
 */
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/screens/effects/CoinsMagnet.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/shell/views/UIView.h"

void CoinsMagnet::OnEnable() {
  // The subscription lives in subs_, which OnDisable resets, so the handler is not called on a
  // disabled component.
  subs_ += UIView::onSimpleViewOpenedType.Subscribe([this](EquipViewTypes type, bool opened) {
    if (!opened && (type == EquipViewTypes::Upgrade || type == EquipViewTypes::FishingPond)) RemoveAllParticles();
  });
}

void CoinsMagnet::Start() {
  // The game's effects are seen through its main camera unless the scene names another.
  if (!m_Camera) m_Camera = Camera::main();
  if (!m_Camera || !coinsParticles || !forceField || !startUI || !endUI)
    Debug::LogError("Camera, UI Elements, ParticleSystem, or ForceField is not assigned!");
}

// Keeps the element's place on the screen but moves it to zDepth, so the effect appears over the
// element. Without an element or a camera the result is the world origin.
Vector3 CoinsMagnet::GetWorldPositionFromUI(RectTransform* uiElement, float zDepth) const {
  if (!uiElement || !m_Camera) return Vector3::zero;
  const Vector3 screen = m_Camera->WorldToScreenPoint(uiElement->position());
  // A projection can yield infinity or NaN, and such a position must not reach a transform.
  if (!std::isfinite(screen.x) || !std::isfinite(screen.y)) return Vector3::zero;
  return m_Camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, zDepth));
}

Vector3 CoinsMagnet::GetWorldPositionFromUIWithVerticalOffset(RectTransform* uiElement, float zDepth) const {
  if (!uiElement || !m_Camera) return Vector3::zero;
  Vector3 screen = m_Camera->WorldToScreenPoint(uiElement->position());
  const Rect r = uiElement->rect();
  // Shifts the point slightly left and a third of the height down: a 200 by 90 element gives 6 and
  // 30.
  screen.x -= 0.03f * r.width;
  screen.y -= r.height / 3;
  return m_Camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, zDepth));
}

GameObject* CoinsMagnet::LaunchCopy(Vector3 at) {
  if (!coinsTemplate) return nullptr;
  // The copy becomes a sibling of the coin effect, or has no parent when that effect is not set.
  GameObject* copy = Instantiate(coinsTemplate, at, Quaternion::identity, coinsParticles ? coinsParticles->transform()->parent() : nullptr);
  coinsParticlesList.emplace_back(copy);
  return copy;
}

void CoinsMagnet::PullTo(Transform* coins, Vector3 target) {
  // The coins fly with their emitter, which the pull point draws to itself.
  Tweens::Move(coins, target, flightSeconds).SetEase(Ease::InQuad);
}

void CoinsMagnet::CoinsEffectUI(RectTransform* start, RectTransform* end) {
  CoinsEffect3d(GetWorldPositionFromUI(start, worldZDepth), end);
}

void CoinsMagnet::CoinsEffect3d(Vector3 box, RectTransform* end) {
  GameObject* copy = LaunchCopy(box);
  // Without a template nothing is shown, and the pull point stays where it was.
  if (!copy) return;
  const Vector3 target = GetWorldPositionFromUI(end, worldZDepth);
  if (forceField) {
    forceField->SetPosition(target);
    forceField->gameObject()->SetActive(true);
  }
  if (coinsParticles) coinsParticles->gameObject()->SetActive(true);
  copy->SetActive(true);
  if (auto* ps = copy->GetComponent<ParticleSystem>()) ps->Play();
  PullTo(copy->transform(), target);
}

// Moves and plays the shared effect itself instead of a copy, so nothing is added to the lists.
void CoinsMagnet::SetPositionsFromUI(RectTransform* start, RectTransform* end) {
  if (!coinsParticles) return;
  const Vector3 target = GetWorldPositionFromUI(end, worldZDepth);
  coinsParticles->transform()->SetPosition(GetWorldPositionFromUI(start, worldZDepth));
  if (forceField) {
    forceField->SetPosition(target);
    forceField->gameObject()->SetActive(true);
  }
  coinsParticles->gameObject()->SetActive(true);
  coinsParticles->Play();
  PullTo(coinsParticles->transform(), target);
}

void CoinsMagnet::PlayPooledFX() {
  if (!m_Camera || !coinsParticles || !forceField || !startUI || !endUI) return;
  LaunchCopy(GetWorldPositionFromUI(startUI.get(), worldZDepth));
  forceField->SetPosition(GetWorldPositionFromUI(endUI.get(), worldZDepth));
  forceField->gameObject()->SetActive(true);
  coinsParticles->Play();
}

void CoinsMagnet::SparksFX(RectTransform* start) {
  if (!sparksTemplate) return;
  // Sparks use a depth of 5.5 against 12 for the coins, which puts them nearer the camera.
  GameObject* copy = Instantiate(sparksTemplate, GetWorldPositionFromUI(start, worldZSpark), Quaternion::identity);
  sparkes.emplace_back(copy);
  copy->SetActive(true);
  if (auto* ps = copy->GetComponent<ParticleSystem>()) ps->Play();
}

void CoinsMagnet::UpgradeFX(RectTransform* start) {
  if (!upgradeFX) return;
  upgradeFX->transform()->SetPosition(GetWorldPositionFromUIWithVerticalOffset(start, worldZDepth));
  upgradeFX->gameObject()->SetActive(true);
  upgradeFX->Play();
}

void CoinsMagnet::RemoveAllParticles() {
  // An object may already have been destroyed elsewhere, which leaves its reference empty, hence
  // the check before each Destroy.
  for (auto& go : coinsParticlesList)
    if (go) Destroy(go.get());
  for (auto& go : sparkes)
    if (go) Destroy(go.get());
  coinsParticlesList.clear();
  sparkes.clear();
}
