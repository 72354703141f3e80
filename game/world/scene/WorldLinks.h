#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Camera;
class Transform;

/// Joins the world to the parts of the scene that other subsystems build, once they all exist:
/// the diver's boat places, the analytics of a dive start, and a view over the lake while no
/// camera is in the scene.
class WorldLinks : public Component {
 public:
  /// The boat's four places: three for the rivals, the fourth the diver's.
  std::vector<Ref<Transform>> boatPlaces;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void LateUpdate() override;

 private:
  SubscriptionSet subs_;
  /// The stand-in view, while the scene has no camera of its own.
  Ref<Camera> standIn_;
};
