/*
 * Keeps two records in step: a map from type to view, built by onStart, and a list of the types
 * now open. Showing looks the view up, adds its type to the list and pauses the game; hiding
 * removes the type. Both raise the static events last, when the list is already up to date, so a
 * listener that asks IsOpen gets the new answer.
 */
#include "game/shell/views/UIView.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/audio/SoundManager.h"

namespace {

bool IsSplashType(EquipViewTypes type) {
  return type == EquipViewTypes::SplashOxygenRanOut || type == EquipViewTypes::SplashYouWereKilled;
}

void ReportView(const char* prefix, EquipViewTypes type) {
  if (FAnalytics* a = FAnalytics::Instance()) {
    a->LogEvent(std::string(prefix) + std::string(EquipViewTypesName(type)), "", std::int32_t{0});
  }
}

void SetPause(bool paused) {
  if (GameManager* gm = GameManager::Instance()) gm->SetGamePause(paused);
}

}  // namespace

void UIView::onStart() {
  views.clear();
  // The map sorts by type value, so this list remembers the order in which the types were found.
  // Init runs in a second pass, when the map is complete, so a view can look up any other from its
  // own Init.
  std::vector<EquipViewTypes> order;
  for (Transform* child : transform()->children()) {
    for (iSimpleView* view : child->gameObject()->GetComponents<iSimpleView>()) {
      const EquipViewTypes type = view->GetType();
      auto it = views.find(type);
      const bool taken = it != views.end() && it->second;
      if (!taken) {
        if (it == views.end()) order.push_back(type);
        views[type] = view;
      } else if (IsSplashType(type) && view->isSplashDeathView()) {
        // The death splash owns its two types whichever view reported them first; among several
        // splashes the last one found stays.
        it->second = view;
      }
    }
  }
  for (EquipViewTypes type : order) {
    if (iSimpleView* view = views[type].get()) view->Init(this);
  }
}

iSimpleView* UIView::GetView(EquipViewTypes type) const {
  auto it = views.find(type);
  return it == views.end() ? nullptr : it->second.get();
}

bool UIView::IsOpen(EquipViewTypes type) const {
  return std::find(activeView.begin(), activeView.end(), type) != activeView.end();
}

void UIView::ShowView(EquipViewTypes type) {
  iSimpleView* view = GetView(type);
  if (!view) return;
  SoundManager::PlaySound(SoundsTitles::putOnClothes);
  // A full-screen view covers whatever the popups had to say: the tip goes and the waiting
  // requests are dropped. Anything the view asks for from its own Show still opens.
  if (GameManager* gm = GameManager::Instance()) {
    if (PopupManager* popups = gm->popupManager.get()) {
      popups->Close(PopupType::MiddleTip);
      popups->ClearQueue();
    }
  }
  ReportView("SHOW_VIEW_", type);
  view->Show();
  if (GameObject* obj = view->GetViewObject()) obj->transform()->SetAsLastSibling();
  // Showing a view that is already open repeats the sound, the Show and the events, but adds no
  // second entry.
  if (!IsOpen(type)) activeView.push_back(type);
  SetPause(true);
  onSimpleViewOpened.Invoke(true);
  onSimpleViewOpenedType.Invoke(type, true);
}

void UIView::HideView(EquipViewTypes type) {
  iSimpleView* view = GetView(type);
  if (!view) return;
  // Removed before Hide, so code that runs inside Hide already sees the view as closed.
  activeView.erase(std::remove(activeView.begin(), activeView.end(), type), activeView.end());
  view->Hide();
  ReportView("HIDE_VIEW_", type);
  // With two views open, closing one leaves the game paused.
  if (activeView.empty()) SetPause(false);
  onSimpleViewOpened.Invoke(false);
  onSimpleViewOpenedType.Invoke(type, false);
}

void UIView::HideAllView() {
  // Walks a copy, because HideView erases from activeView and would invalidate the loop's
  // iterators.
  const std::vector<EquipViewTypes> open = activeView;
  for (EquipViewTypes type : open) HideView(type);
}
