#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class GameObject;

/// A button that hides a list of objects and shows them again, and clears the lake of fish or of
/// the items placed in the world.
class DisableObjects : public Component {
 public:
  std::vector<Ref<GameObject>> objectsToDisable;
  /// The objects are shown while this is true; the first press hides them.
  bool disable = true;

  void Disable();
  void RemoveFish();
  void RemoveNPC();

  void Start() override;
  bool wantsFrameCalls() const override { return false; }
};
