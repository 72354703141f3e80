#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class GameObject;
class Transform;
struct Prefab;

/// A row of arrows on the island from the diver toward a target, with one highlighted arrow
/// running along it.
class ArrowPathIndicator : public Component {
 public:
  const Prefab* arrowPrefab = nullptr;
  const Prefab* activeArrowPrefab = nullptr;
  Ref<Transform> player;
  Ref<Transform> targetPoint;
  float arrowSpacing = 2;
  int numberOfArrows = 10;
  std::vector<Ref<GameObject>> arrows;
  int activeArrowIndex = 0;
  static constexpr float activeArrowMoveSpeed = 10;
  float timeSinceLastMove = 0;
  bool isInit = false;
  /// The world height the arrows lie at: a scene setting, since it is the island's ground.
  float arrowHeight = 105;

  void onStart(Transform* newTarget);
  void CreateArrows();
  void UpdateArrowsPosition();
  void MoveActiveArrow();
  void ReplaceArrow(int index, const Prefab* prefab);
  void DisableArrows();
  void ClearArrows();
  void Update() override;
};
