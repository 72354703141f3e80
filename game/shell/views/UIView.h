#pragma once
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/shell/views/EquipViewTypes.h"
#include "game/shell/views/iSimpleView.h"

class CoinsMagnet;

/// The registry of the full-screen views: the views sit on the direct children of this object and
/// are opened and closed by type. Showing a view pauses the game; hiding the last open one resumes it.
class UIView : public Component {
 public:
  /// The registered views, one per type; built by onStart.
  std::map<EquipViewTypes, Ref<iSimpleView>> views;
  /// Raised after every show (true) and every hide (false).
  static inline Event<bool> onSimpleViewOpened;
  /// Raised right after onSimpleViewOpened with the view's type and the same flag.
  static inline Event<EquipViewTypes, bool> onSimpleViewOpenedType;
  /// The open views, oldest first, each type at most once.
  std::vector<EquipViewTypes> activeView;
  /// The coin-flight effect; the registry never uses it, the views copy it in their Init.
  CoinsMagnet* _coinsMagnet = nullptr;

  /// Collects the views of the direct children and initialises them.
  void onStart();
  /// Opens the view of a type; a type without a view is ignored.
  void ShowView(EquipViewTypes type);
  /// Closes the view of a type; a type without a view is ignored.
  void HideView(EquipViewTypes type);
  /// Closes every open view, oldest first.
  void HideAllView();

  /// Whether the view of a type is open.
  bool IsOpen(EquipViewTypes type) const;
  /// The registered view of a type, or null.
  iSimpleView* GetView(EquipViewTypes type) const;

  bool wantsFrameCalls() const override { return false; }
};
