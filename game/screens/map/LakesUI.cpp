#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/screens/map/LakesUI.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/RectTransform.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/screens/menu/ScreenAccess.h"
#include "game/shell/ads/AdsManager.h"

using namespace Screens;

namespace {
float MinLevel(const EquipmentPassport& p) { return p.GetParamOr(EquipmentParams::minLevel, 0); }
float LocationId(const EquipmentPassport& p) { return p.GetParamOr(EquipmentParams::locationId, 0); }
}  // namespace

std::vector<PassportPtr> LakesUI::LakeRecords() {
  std::vector<PassportPtr> lakes;
  if (auto* es = EquipmentSystem::Instance(); es && es->loaderEquipment)
    for (const PassportPtr& p : es->loaderEquipment->eqRes)
      if (p && p->equipmentCategory == EquipmentCategory::Locations) lakes.push_back(p);
  std::stable_sort(lakes.begin(), lakes.end(),
                   [](const PassportPtr& a, const PassportPtr& b) { return LocationId(*a) < LocationId(*b); });
  return lakes;
}

void LakesUI::Init(UIView* uiView) {
  _uiView = uiView;
  lakeItems.clear();
  if (!container) return;
  // Rows are matched to lakes by their names in text order, so "10" sorts before "2": the scene
  // names its rows so that this order is the lakes' order.
  std::vector<Transform*> rows = container->children();
  std::stable_sort(rows.begin(), rows.end(),
                   [](Transform* a, Transform* b) { return a->gameObject()->name() < b->gameObject()->name(); });
  for (Transform* row : rows)
    if (auto* item = row->gameObject()->GetComponent<LakesItemUI>()) lakeItems.push_back(item);
}

void LakesUI::Show() {
  if (content) content->SetActive(true);
  const std::vector<PassportPtr> lakes = LakeRecords();
  if (lakes.size() > lakeItems.size())
    Debug::LogWarning(Format("Lakes map: {0} lakes but {1} rows; the last lakes are not shown", lakes.size(),
                             lakeItems.size()));
  for (std::size_t k = 0; k < lakes.size() && k < lakeItems.size(); ++k) lakeItems[k]->Init(lakes[k], this);
  const PlayerInfo* p = Profile();
  CenterOnLakeItem((p ? p->LastCompleteLevel() : 0) + 1);
  AnimateButton();
}

void LakesUI::Hide() {
  if (content) content->SetActive(false);
}

void LakesUI::Close() {
  if (_uiView) _uiView->HideView(EquipViewTypes::Lakes);
}

void LakesUI::GoTo() {
  AdsManager* ads = AdsManager::instance();
  if (ads && ads->isInterstitialReady()) {
    // The lake is entered once the advertisement is gone: a dive started under it would spend
    // the diver's air while the player cannot see the lake.
    waitForAd_ = AdsManager::AdsShowing.Subscribe([this](bool showing) {
      if (showing) return;
      waitForAd_.Reset();
      ChooseAndEnter();
    });
    ads->ShowInterstitial(false);
    return;
  }
  ChooseAndEnter();
}

void LakesUI::ChooseAndEnter() {
  PlayerInfo* p = Profile();
  if (!p || lakeItems.empty()) return;
  Report("LAKE_NEXT_BUTTON", "count", p->CurrentLevelCycle());
  LakesItemUI* chosen = nullptr;
  for (LakesItemUI* row : lakeItems) {
    if (!row->passport || !row->isAvailiable || row->passport->goldPrice > p->Gold()) continue;
    if (!chosen || row->passport->goldPrice > chosen->passport->goldPrice) chosen = row;
  }
  if (!chosen) chosen = lakeItems.front();
  LakesItemUI* current = nullptr;
  for (LakesItemUI* row : lakeItems) {
    if (row->passport && MinLevel(*row->passport) <= static_cast<float>(p->UserLevel()) &&
        LocationId(*row->passport) == static_cast<float>(p->LastCompleteLevel())) {
      current = row;
      break;
    }
  }
  if (current && p->Gold() < current->passport->goldPrice) {
    Queue(LakesItemUI::NotEnoughCoinsPopup([chosen] { chosen->Call(); }));
    return;
  }
  chosen->Call();
}

void LakesUI::CenterOnLakeItem(int targetIndex) {
  if (targetIndex < 0 || targetIndex >= static_cast<int>(lakeItems.size()) || !scrollRect) return;
  auto* contentRect = dynamic_cast<RectTransform*>(container.get());
  RectTransform* viewport = scrollRect->viewport();
  auto* row = dynamic_cast<RectTransform*>(lakeItems[targetIndex]->transform());
  if (!contentRect || !viewport || !row) return;
  const Rect c = contentRect->rect(), v = viewport->rect(), r = row->rect();
  const Vector3 at = row->localPosition();
  // An axis whose content fits in the viewport has nothing to scroll; it is left as it is.
  const float rangeY = c.height - v.height;
  if (rangeY > 0) {
    // Rows are laid downwards from the content's top: the row's top edge lies this far below it,
    // and the content scrolls by that less the room above a centred row.
    const float rowTop = -at.y - (1 - row->pivot().y) * r.height;
    const float offset = std::clamp(rowTop - (v.height / 2 - r.height / 2), 0.f, rangeY);
    scrollRect->SetVerticalNormalizedPosition(1 - offset / rangeY);
  }
  const float rangeX = c.width - v.width;
  if (rangeX > 0) {
    const float offset = std::clamp(at.x - (v.width / 2 - r.width / 2), 0.f, rangeX);
    scrollRect->SetHorizontalNormalizedPosition(offset / rangeX);
  }
}

void LakesUI::AnimateButton() {
  // The loop restarts itself; a second showing of the map must not start another on the button.
  if (pulsing_ || !gotoBtn) return;
  pulsing_ = true;
  PulseOnce();
}

void LakesUI::PulseOnce() {
  Transform* button = gotoBtn.get();
  if (!button) {
    pulsing_ = false;
    return;
  }
  button->SetLocalScale(Vector3::one);
  Tweens::Scale(button, 1.02f, 0.5f).SetEase(Ease::OutBack).OnComplete([this, button] {
    Tweens::Scale(button, 1.f, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { PulseOnce(); });
  });
  if (auto* image = button->gameObject()->GetComponent<Image>()) {
    const Color rest = image->color();
    Color glow;
    Color::ParseHtmlString("#18FFA8", glow);
    Tweens::Tint(image, glow, 0.5f).OnComplete([image, rest] { Tweens::Tint(image, rest, 0.5f); });
  }
}
