/*
 * Lays a row of arrows along the straight line from the player to a target and keeps it in place
 * as the player moves. onStart stores both ends and builds the row; from then on Update first
 * places the arrows, then lets MoveActiveArrow pass the highlight on by swapping objects.
 * DisableArrows ends this until the next onStart.
 */
#include "game/screens/tutorial/ArrowPathIndicator.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/diver/PlayerController.h"

namespace {
/// The heading, in degrees, of a direction on the ground.
float Yaw(Vector3 dir) { return std::atan2(dir.x, dir.z) * 57.29578f; }
}  // namespace

void ArrowPathIndicator::onStart(Transform* newTarget) {
  GameManager* gm = GameManager::Instance();
  if (gm && gm->playerController) player = gm->playerController->transform();
  targetPoint = newTarget;
  CreateArrows();
  UpdateArrowsPosition();
  isInit = true;
}

void ArrowPathIndicator::ClearArrows() {
  for (const Ref<GameObject>& a : arrows)
    if (a) Destroy(a.get());
  arrows.clear();
}

void ArrowPathIndicator::DisableArrows() {
  isInit = false;
  ClearArrows();
}

void ArrowPathIndicator::CreateArrows() {
  ClearArrows();
  if (!player || !targetPoint) return;
  const float d = Vector3::Distance(player->position(), targetPoint->position());
  // The row's length is fixed here: at distance 20 and spacing 2, floor(20 / 2.1) gives 9 arrows.
  // A player who later swims away gets no more until onStart runs again.
  const int count = static_cast<int>(std::floor(d / (arrowSpacing + 0.1f)));
  numberOfArrows = count;
  activeArrowIndex = 0;
  for (int i = 0; i < count; ++i)
    if (GameObject* a = Instantiate(arrowPrefab, transform())) arrows.emplace_back(a);
}

void ArrowPathIndicator::UpdateArrowsPosition() {
  if (!player || !targetPoint) return;
  const Vector3 from = player->position();
  const Vector3 delta = targetPoint->position() - from;
  const float d = delta.magnitude();
  // Standing on the target gives a zero direction instead of a division by zero.
  const Vector3 dir = d > 0.00001f ? delta / d : Vector3(0, 0, 0);
  const float yaw = Yaw(Vector3(dir.x, 0, dir.z));
  for (std::size_t k = 0; k < arrows.size(); ++k) {
    GameObject* a = arrows[k].get();
    if (!a) continue;
    const float along = arrowSpacing * static_cast<float>(k + 1);
    // With spacing 2 and distance 5, the arrows at 2 and 4 show and the one at 6 is off, so the
    // row shortens from its far end.
    const bool on = d > along;
    a->SetActive(on);
    if (!on) continue;
    a->transform()->SetPosition(Vector3(from.x + dir.x * along, arrowHeight, from.z + dir.z * along));
    a->transform()->SetEulerAngles(Vector3(90, yaw - 90, 0));
  }
}

void ArrowPathIndicator::ReplaceArrow(int index, const Prefab* prefab) {
  if (index < 0 || index >= static_cast<int>(arrows.size()) || !arrows[index]) return;
  GameObject* old = arrows[static_cast<std::size_t>(index)].get();
  const Vector3 at = old->transform()->position();
  const float yaw = old->transform()->eulerAngles().y;
  const bool on = old->activeSelf();
  Destroy(old);
  GameObject* a = Instantiate(prefab, transform());
  if (!a) {
    // The empty slot stays, so the other indices still hold; later passes skip it.
    arrows[static_cast<std::size_t>(index)] = Ref<GameObject>();
    return;
  }
  a->transform()->SetPosition(at);
  a->transform()->SetEulerAngles(Vector3(90, yaw, 0));
  a->SetActive(on);
  arrows[static_cast<std::size_t>(index)] = a;
}

void ArrowPathIndicator::MoveActiveArrow() {
  if (arrows.empty()) return;
  timeSinceLastMove += Time::deltaTime() * activeArrowMoveSpeed;
  // At speed 10 the sum reaches 1 after about 0.1 seconds; any excess is dropped, so the highlight
  // advances at most one arrow a frame.
  if (timeSinceLastMove < 1) return;
  timeSinceLastMove = 0;
  // The old place gets its plain arrow back before the index moves on and wraps at the end.
  ReplaceArrow(activeArrowIndex, arrowPrefab);
  activeArrowIndex = (activeArrowIndex + 1) % static_cast<int>(arrows.size());
  ReplaceArrow(activeArrowIndex, activeArrowPrefab);
}

void ArrowPathIndicator::Update() {
  if (!isInit) return;
  // Placing comes first, because ReplaceArrow copies position and visibility from the arrow it
  // removes.
  UpdateArrowsPosition();
  MoveActiveArrow();
}
