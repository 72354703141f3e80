/*
 * Refreshes one contest row; a part that isn't set is skipped.
 */
#include "game/world/rivals/TournamentItemUI.h"

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void TournamentItemUI::Init(const std::string& title, const SpriteRef& bg, const SpriteRef& fishIcon, float progress) {
  if (name) name->SetText(title);
  if (fill) {
    fill->SetFillAmount(progress);
    fill->SetSprite(bg);
  }
  if (fish) {
    if (auto* icon = fish->gameObject()->GetComponent<Image>()) icon->SetSprite(fishIcon);
    Vector3 p = fish->localPosition();
    // Progress is held to 0..1 and spread over 52 units around the middle: 0 gives -26, 0.5 gives
    // 0, 1 gives 26.
    p.y = Mathf::Clamp01(progress) * 52 - 26;
    fish->SetLocalPosition(p);
  }
}
