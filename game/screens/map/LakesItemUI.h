#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/popups/PopUpInfo.h"
#include "game/catalogue/EquipmentPassport.h"
#include "game/world/WorldServices.h"

class LakesUI;

/// One lake row of the map: number, name, entry price and the user level it asks for; open or
/// locked by level.
class LakesItemUI : public Component {
 public:
  Ref<Text> title, num, price, level, require_cond;
  /// State markers; at most one is on.
  Ref<GameObject> availiable, locked, done, arrow;
  Ref<Button> btn;
  LakesUI* lakesUi = nullptr;
  /// The lake record shown.
  PassportPtr passport;
  /// The row can be entered: neither locked nor done.
  bool isAvailiable = false;

  /// The player paid for a lake and its dive starts; the dive cycle and the tasks listen.
  static inline Event<PassportPtr>& OpenLocation = WorldScreenEvents::OpenLocation;

  /// Fills the row from a lake record.
  void Init(const PassportPtr& pass, LakesUI* owner);
  /// Switches the three state markers off.
  void DisableAll();
  /// The row's button: enters the lake when the level and the gold allow it, else says why not.
  void Call();

  /// "Not enough coins" with a way to the catch-selling view; onCancel runs on its first button.
  static PopUpInfo NotEnoughCoinsPopup(std::function<void()> onCancel);

  bool wantsFrameCalls() const override { return false; }
};
