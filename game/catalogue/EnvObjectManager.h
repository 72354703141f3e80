#pragma once
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"

/// The scene registry of items: every item that has a node in the current scene (the container
/// listings answer from it) and, by kind, the items that have a real object in the world.
class EnvObjectManager : public Component {
 public:
  static EnvObjectManager* Instance() { return s_instance.get(); }

  /// Items with a real object, by kind, in the order they were added; none until first used.
  std::optional<std::map<EquipmentType, std::vector<PassportPtr>>> EnvObjects;
  /// Every item with a node in the current scene, in the order of registration.
  std::vector<PassportPtr> scenePassports;

  bool isInitialized() const { return EnvObjects.has_value(); }
  /// Starts an empty table of real objects.
  void Initialize();
  void AddObject(const PassportPtr& item);
  /// Forgets the item bound to the object's `Equipment` in the table of real objects.
  void RemoveObject(GameObject* object);
  /// The real objects of a kind whose items are not locked; none for a kind never seen.
  std::optional<std::vector<GameObject*>> GetObjectList(EquipmentType type) const;
  void AddPassport(const PassportPtr& item);
  void RemovePassport(const PassportPtr& item);
  bool HasPassport(const EquipmentPassport* item) const;

  void Awake() override;
  void OnDestroy() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  static inline Ref<EnvObjectManager> s_instance;
};
