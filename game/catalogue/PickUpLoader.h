#pragma once
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"

class LoaderEquipment;
class PickUpCreator;
class Transform;

/// Finds the pick-ups of a level when it loads, turns them into items on the level's first visit
/// only and records that visit in the profile.
class PickUpLoader : public Component {
 public:
  static constexpr const char* kRootName = "PickUpContainers";

  /// The objects of the level's active creators, in scene order.
  std::vector<Ref<GameObject>> prefabsThings;
  /// The same creators, in the same order.
  std::vector<Ref<PickUpCreator>> allPickupObj;
  /// The node of the level's scene container.
  Ref<Transform> scene;
  Ref<LoaderEquipment> _loaderEquipment;

  void Init(Transform* sceneNode, LoaderEquipment* loader);
  void LoadPickUpItems();
  void CreatePickUpItems();
  void InitPickUpObj(PickUpCreator* creator);
  /// Rebuilds the level's saved items under the scene container.
  void LoadSceneItems();
  void UnloadItems();
  /// Binds a loaded item (on `node`) to the creator object of its `prefabName`.
  void CreatePickUpObjSecondTime(PickUpCreator* creator, GameObject* node);

  bool wantsFrameCalls() const override { return false; }
};
