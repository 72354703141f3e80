/*
 * Dresses the figure from the player's items in two passes: the first fills the slots of worn
 * pieces and records them, the second gives every unrecorded slot its empty look. Both rely on the
 * lists sharing one index.
 */
#include "game/screens/shop/PersonViewController.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/UiResources.h"
#include "game/screens/common/Screens.h"

namespace {
// Gives null past the end, so a picture list shorter than the category list is tolerated.
Image* At(const std::vector<Ref<Image>>& list, std::size_t i) { return i < list.size() ? list[i].get() : nullptr; }
}  // namespace

void PersonViewController::ShowPlayerClothes() {
  playersEquip = Screens::PlayerItems();
  std::vector<bool> worn(personViewsCats.size(), false);
  for (const PassportPtr& item : playersEquip) {
    if (!item || item->eqSer.state != EquipmentState::PutOn) continue;
    auto it = std::find(personViewsCats.begin(), personViewsCats.end(), item->equipmentCategory);
    if (it == personViewsCats.end()) continue;
    const auto i = static_cast<std::size_t>(it - personViewsCats.begin());
    // Marked before the picture check, otherwise the second pass would show a worn piece as
    // missing.
    worn[i] = true;
    // A worn piece without a figure picture leaves its slot as it was.
    if (item->iconPersonPath.empty()) continue;
    if (Image* view = At(personViews, i)) {
      view->SetEnabled(true);
      view->SetSprite(Resources::LoadSprite(item->iconPersonPath));
    }
    if (Image* empty = At(emptyViews, i)) empty->SetEnabled(false);
  }
  for (std::size_t i = 0; i < personViewsCats.size(); ++i) {
    if (worn[i]) continue;
    if (Image* empty = At(emptyViews, i)) empty->SetEnabled(true);
    if (Image* view = At(personViews, i)) view->SetEnabled(false);
  }
}
