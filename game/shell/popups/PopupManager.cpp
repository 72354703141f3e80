#include "game/shell/popups/PopupManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"

void PopupManager::onStart() {
  openedPopups.clear();
  popUps.clear();
  for (Transform* child : transform()->children()) {
    GameObject* obj = child->gameObject();
    if (!obj->activeSelf()) continue;
    PopUpBase* view = obj->GetComponent<PopUpBase>();
    if (!view) continue;
    const PopupType type = view->GetPopupType();
    if (popUps.contains(type)) continue;
    popUps[type] = view;
    view->onStart();
  }
}

PopUpBase* PopupManager::GetPopup(PopupType type) const {
  auto it = popUps.find(type);
  return it == popUps.end() ? nullptr : it->second.get();
}

void PopupManager::Add(PopUpInfo info) {
  _popUpQueue.push_back(std::move(info));
  OpenNext();
}

void PopupManager::OpenNext() {
  while (!_isWaiting && !_popUpQueue.empty()) {
    PopUpInfo info = std::move(_popUpQueue.front());
    _popUpQueue.pop_front();
    PopUpBase* view = GetPopup(info.PopupType());
    if (!view) {
      // Nothing could ever report this one closed; holding it would stop the queue for good.
      Debug::LogWarning("No popup view for " + std::string(PopupTypeName(info.PopupType())) +
                        ": the request is dropped");
      continue;
    }
    closedListeners_[view] = view->SubscribeOnPopupClosed([this](PopUpBase* v) { OnPopupClosed(v); });
    _isWaiting = true;
    const PopupType type = info.PopupType();
    view->Open(info);
    openedPopups.emplace_back(view);
    if (type != PopupType::Congratulation && type != PopupType::MiddleTip) PopupOpen.Invoke(true);
    return;
  }
}

void PopupManager::OnPopupClosed(PopUpBase* view) {
  closedListeners_.erase(view);
  _isWaiting = false;
  RemoveOpened(view);
  PopupOpen.Invoke(false);
  OpenNext();
}

void PopupManager::RemoveOpened(PopUpBase* view) {
  for (auto it = openedPopups.begin(); it != openedPopups.end(); ++it) {
    if (it->get() == view) {
      openedPopups.erase(it);
      return;
    }
  }
}

void PopupManager::Close(PopupType type) {
  PopUpBase* view = GetPopup(type);
  if (!view) return;
  bool listed = false;
  for (const auto& v : openedPopups) listed = listed || v.get() == view;
  if (!listed) return;
  // Unlisted before Close: its closed report may open the next request of the same type in the
  // same view, and that fresh listing must stay so it can be closed in turn.
  RemoveOpened(view);
  view->Close();
}

void PopupManager::ClearQueue() {
  _popUpQueue.clear();
  _isWaiting = false;
}
