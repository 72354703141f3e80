/*
 * Sets up one shop tab and switches its look; Init binds the category and click callback, then
 * hands over to SetActive.
 */
#include "game/screens/shop/InventoryCategoryBtn.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void InventoryCategoryBtn::Init(EquipmentCategory _category, bool isActive, std::shared_ptr<Sprite> _image,
                                std::function<void(EquipmentCategory)> changeCategory) {
  // Must precede SetActive, which paints with this colour; F6 is 246, and 246 / 255 gives the
  // header's 0.9647.
  Color::ParseHtmlString("#00FFF6", categoriesActiveColor);
  category = _category;
  if (image && _image) image->SetSprite(std::move(_image));
  if (button) {
    // Without this, a second Init would make one tap report twice.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([changeCategory, _category] {
      if (changeCategory) changeCategory(_category);
    });
  }
  SetActive(isActive);
}

void InventoryCategoryBtn::SetActive(bool isActive) {
  active_ = isActive;
  if (tab) tab->SetActive(isActive);
  if (image) image->SetColor(isActive ? categoriesActiveColor : categoriesNoneActiveColor);
}
