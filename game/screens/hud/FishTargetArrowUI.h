#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class GameObject;
class Image;
class RectTransform;
class Transform;

/// The arrow at the screen's edge that turns toward the fish worth swimming to.
class FishTargetArrowUI : public Component {
 public:
  /// The arrow graphic that is turned.
  Ref<RectTransform> arrowTransform;
  /// What is shown and hidden; the arrow's own object when not set.
  Ref<GameObject> root;
  Ref<Image> arrowImage;
  /// Seconds between target searches; never less than 0.05.
  float targetUpdateInterval = 0.25f;
  /// Closer than this (metres) the arrow hides.
  float minDistanceToShow = 2;
  /// False hides the arrow while the target lies behind the camera.
  bool showWhenBehindCamera = true;

  void Init(Transform* player, Transform* cameraTransform, std::function<Transform*()> getTarget);
  /// One frame of the arrow, called by the heads-up display.
  void Tick();
  void SetVisible(bool visible);
  bool IsReady() const;
  /// The z rotation the arrow graphic was last given.
  float shownAngle() const { return shownAngle_; }

  /// The signed yaw in degrees from the camera heading to the target heading about world up:
  /// positive when the target lies clockwise seen from above (to the right of the camera).
  static float SignedYaw(Vector3 cameraForward, Vector3 toTarget);

  void Awake() override;
  void OnDisable() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  std::function<Transform*()> _getTarget;
  Ref<Transform> _player;
  Ref<Transform> _camera;
  Ref<Transform> _currentTarget;
  float _nextTargetUpdateTime = 0;
  float shownAngle_ = 0;
};
