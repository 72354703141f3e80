/*
 * Holds a shop tab's category, widgets and two colours; Init wires them and SetActive alone moves
 * the tab between its two looks afterwards.
 */
#pragma once
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/shell/profile/EquipmentEnums.h"

class Button;
class Image;

/// One tab button of the shop.
class InventoryCategoryBtn : public Component {
 public:
  EquipmentCategory category = EquipmentCategory::None;
  /// Shown while the tab is active.
  Ref<GameObject> tab;
  Ref<Image> image;
  Ref<Button> button;
  // Init overwrites this value, so a colour assigned before Init is lost.
  Color categoriesActiveColor{0, 1, 0.9647059f, 1};
  Color categoriesNoneActiveColor{0, 0, 0, 1};

  void Init(EquipmentCategory _category, bool isActive, std::shared_ptr<Sprite> _image,
            std::function<void(EquipmentCategory)> changeCategory);
  void SetActive(bool isActive);
  bool isActive() const { return active_; }
  bool wantsFrameCalls() const override { return false; }

 private:
  // Written by SetActive, so it agrees with the look last requested.
  bool active_ = false;
};
