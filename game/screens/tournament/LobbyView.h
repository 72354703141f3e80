#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/catalogue/EquipmentPassport.h"
#include "game/shell/views/iSimpleView.h"

class Button;
class EquipmentControllerExtensions;
class GameObject;
class Image;
class Text;
class Transform;
class UIView;
struct Prefab;

/// One lobby row: the contestant's picture, name and rating.
class LobbyItemUI : public Component {
 public:
  Ref<Image> img;
  Ref<Text> fisherName, experience;
  void Init(const SpriteRef& fishersPic, const std::string& fishersName, float exp);
  bool wantsFrameCalls() const override { return false; }
};

/// The contest's lobby: the contestants come in one by one while the search runs, then the
/// start button unlocks and closes the lobby.
class LobbyView : public Component, public iSimpleView {
 public:
  Ref<Text> playersName, playersRating, totalRating, membersCnt, title1, title2;
  Ref<Transform> container;
  Ref<GameObject> content;
  const Prefab* lobbyItemPref = nullptr;
  std::vector<Ref<LobbyItemUI>> lobbyItems;
  Ref<Button> startBtn;
  Ref<EquipmentControllerExtensions> _controllerExtensions;
  float totalCatchSum = 0;
  UIView* uiView = nullptr;

  void Init(UIView* view) override;
  void Show() override;
  void Hide() override;
  EquipViewTypes GetType() const override { return EquipViewTypes::Lobby; }
  GameObject* GetViewObject() const override { return gameObject(); }
  void Clear();
  Routine FillTable(std::vector<PassportPtr> fishers);
  void CloseView();

 private:
  /// The fill of the current opening: a second opening stops the first one's.
  RoutineHandle filling_;
};
