#pragma once
#include <deque>
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/shell/popups/PopUpBase.h"
#include "game/shell/popups/PopUpInfo.h"
#include "game/shell/popups/PopupType.h"

/// The popup queue: requests are shown one at a time, first in, first out, each in the view
/// registered for its type. The views sit on the direct children of this object.
class PopupManager : public Component {
 public:
  /// Waiting requests, oldest first.
  std::deque<PopUpInfo> _popUpQueue;
  /// Views opened and not yet reported or closed; a tip may be listed more than once.
  std::vector<Ref<PopUpBase>> openedPopups;
  /// The registered views.
  std::map<PopupType, Ref<PopUpBase>> popUps;
  /// True when a popup other than a congratulation or a tip opens; false whenever a shown popup
  /// reports closed.
  static inline Event<bool> PopupOpen;
  /// A shown popup has not reported closed yet.
  bool _isWaiting = false;

  /// Registers the first view of each active direct child and sets it up.
  void onStart();
  /// A new request of a type, without buttons.
  static PopUpInfo Build(PopupType type) { return PopUpInfo(type); }
  /// Queues a request and opens it when nothing else is showing.
  void Add(PopUpInfo info);
  /// Closes the open popup of a type.
  void Close(PopupType type);
  /// Drops every waiting request; the popup on screen stays.
  void ClearQueue();

  /// The registered view of a type, or null.
  PopUpBase* GetPopup(PopupType type) const;

  bool wantsFrameCalls() const override { return false; }

 private:
  void OpenNext();
  void OnPopupClosed(PopUpBase* view);
  void RemoveOpened(PopUpBase* view);

  /// One listener per view, so that a view reopened while still listened to reports only once.
  std::map<PopUpBase*, Subscription> closedListeners_;
};
