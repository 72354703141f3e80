#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/diver/DiverWorld.h"
#include "game/screens/tasks/TutorialData.h"
#include "game/shell/views/iSimpleView.h"
#include "game/world/WorldServices.h"

class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
class UIView;
struct Prefab;

/// One row of the task view: title, progress or claim buttons, and the done mark.
class QuestItemUI : public Component {
 public:
  Ref<Text> title, progressTxt, rewardCount;
  Ref<Image> bg;
  Color completedColor{0.16f, 0.45f, 0.28f, 1};
  Color oddColor{0.05f, 0.19f, 0.30f, 0.97f};
  Color evenColor{0.07f, 0.24f, 0.36f, 0.97f};
  Ref<GameObject> buttons, progress, complete, completePanel;
  Ref<Slider> progressSlider;
  int order = 0;
  int reward = 0;
  std::string _name;

  void Init(const std::string& name, int count, int countCurrent, bool isCompleted, bool isClaimed, int _order,
            int _reward);
  /// Pays the reward once and marks the task claimed.
  void ClaimBtn();
  /// Pays twice the reward for a rewarded advertisement.
  void ClaimBtnx2();
  void ReloadItem();
  void SetColor();
  void DisableRight();
  bool wantsFrameCalls() const override { return false; }
};

/// The task list view: a row per task with its progress, where rewards are claimed.
class QuestView : public Component, public iSimpleView {
 public:
  Ref<GameObject> content;
  Ref<Transform> container;
  const Prefab* _questItemUiPref = nullptr;
  Ref<Slider> totalComplete;
  Ref<Text> completedQuestsTxt, timer;
  static constexpr std::chrono::seconds startTime{23 * 3600 + 54 * 60};
  std::chrono::system_clock::time_point sessionStartTime;
  static inline Event<EquipViewTypes>& FireNextStep = WorldScreenEvents::QuestFireNextStep;
  std::vector<TutorialData> TutorialDataList;
  std::vector<Ref<QuestItemUI>> itemUis;
  UIView* uiView = nullptr;

  void Init(UIView* view) override;
  void Show() override;
  void Hide() override;
  EquipViewTypes GetType() const override { return EquipViewTypes::Quest; }
  GameObject* GetViewObject() const override;

  void LoadView();
  void GetRemainingTime();
  void ClearView();
  void ClaimAll();
  void Close();
  void ChooseNextStep();
  void ShowMenu();
  bool wantsFrameCalls() const override { return false; }

 private:
  Routine HideRoutine();
};

/// The heads-up banner of the current task: it slides in whenever the current task changes.
class QuestUI : public Component {
 public:
  Ref<Text> title, fishCnt;
  Ref<Slider> fishCntSlider;
  Ref<RectTransform> rectTransform;
  static constexpr float fadeTime = 1;
  static constexpr float initPos = 300;
  float targetPos = 0;
  float hiddenPos = 0;
  TutorialData tutorialData;
  HelpState state = HelpState::None;
  Tween currentAnimation;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void TutorialStateChanged(const TutorialData& data);
  void Show();
  void Close();
  void ShowQuestUI();
  void OnHelpStateChanged(HelpState s);
  void GetFishCount(int current, int total);
  bool wantsFrameCalls() const override { return false; }

 private:
  SubscriptionSet subs_;
};
