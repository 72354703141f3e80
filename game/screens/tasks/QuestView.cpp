/*
 * Runs the task list screen, its rows and the separate banner that announces a task. QuestView
 * takes the task list from the tutorial holder, joins each task by name with its count and claim
 * mark in the profile, and builds a QuestItemUI row for it. The profile is the shared state:
 * claims from a row or from ClaimAll go through Pay, which sets the mark there, and the row then
 * repaints itself. QuestUI slides in and out on tutorial and help events. Init must come first,
 * since Close does nothing without its view.
 */
#include "game/screens/tasks/QuestView.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/common/Screens.h"
#include "game/screens/tasks/Tutorial.h"
#include "game/shell/ads/AdsManager.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/shell/views/UIView.h"

namespace {

// The pointer leads into the profile's own list, so it must not be kept across a change of that
// list. The first record of a name wins.
TutorialStepCount* Record(PlayerInfo& profile, const std::string& name) {
  auto& list = profile.TutorialStepsCount();
  auto it = std::find_if(list.begin(), list.end(), [&](const TutorialStepCount& r) { return r.step == name; });
  return it == list.end() ? nullptr : &*it;
}

/// Whether a task can be claimed now: matched often enough and not yet paid.
bool Claimable(const std::string& name, int cnt) {
  PlayerInfo* profile = Screens::Profile();
  if (!profile) return false;
  const TutorialStepCount* r = Record(*profile, name);
  return r && r->count >= cnt && !r->isClaimed;
}

/// Pays a task's reward once: the claim is marked and saved before anything else can pay it.
bool Pay(const std::string& name, int gold) {
  PlayerInfo* profile = Screens::Profile();
  if (!profile) return false;
  std::vector<TutorialStepCount> list = profile->TutorialStepsCount();
  auto it = std::find_if(list.begin(), list.end(), [&](const TutorialStepCount& r) { return r.step == name; });
  if (it == list.end() || it->isClaimed) return false;
  it->isClaimed = true;
  profile->SetTutorialStepsCount(std::move(list));
  profile->SetGold(profile->Gold() + gold);
  return true;
}

void SetText(const Ref<Text>& t, std::string s) {
  if (t) t->SetText(std::move(s));
}
void SetActive(const Ref<GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// Puts the row in one of three states: in progress, ready to claim, or claimed. SetColor needs
// order and runs before the state is chosen, so that completedColor can replace the striping.
void QuestItemUI::Init(const std::string& name, int count, int countCurrent, bool isCompleted, bool isClaimed,
                       int _order, int _reward) {
  _name = name;
  order = _order;
  SetText(title, Screens::L(name));
  SetColor();
  SetText(rewardCount, Format("+{0}", _reward));
  reward = _reward;
  DisableRight();
  if (isCompleted && !isClaimed) {
    SetActive(buttons, true);
    if (bg) bg->SetColor(completedColor);
  }
  if (!isCompleted) {
    SetActive(progress, true);
    // Keeps the divisor at 1 or more for a task with count 0. A count of 5 with 3 done gives 3 / 5
    // = 0.6 and the text 3/5.
    const int c = count <= 1 ? 1 : count;
    if (progressSlider) progressSlider->SetValue(static_cast<float>(countCurrent) / static_cast<float>(c));
    SetText(progressTxt, Format("{0}/{1}", countCurrent, c));
  }
  if (isCompleted && isClaimed) {
    SetActive(complete, true);
    SetActive(completePanel, true);
  }
}

// Pay tests the record and its claim mark, not the count; Init shows the buttons only on a
// completed, unclaimed row.
void QuestItemUI::ClaimBtn() {
  if (!Pay(_name, reward)) return;
  ReloadItem();
  Screens::Sound(SoundsTitles::money);
}

void QuestItemUI::ClaimBtnx2() {
  AdsManager* ads = AdsManager::instance();
  if (!ads) return;
  // The advertisement may end after this row is gone (the view closed or rebuilt), so the reward
  // carries the task itself and pays only what is still unclaimed.
  Ref<QuestItemUI> self(this);
  ads->ShowRewarded([self, name = _name, gold = 2 * reward] {
    if (!Pay(name, gold)) return;
    if (self) self->ReloadItem();
    Screens::Sound(SoundsTitles::money);
  });
}

void QuestItemUI::ReloadItem() {
  SetActive(buttons, false);
  SetActive(progress, false);
  SetActive(complete, true);
  SetActive(completePanel, true);
  if (bg) bg->SetColor(completedColor);
  if (PlayerInfo* profile = Screens::Profile()) {
    std::vector<TutorialStepCount> list = profile->TutorialStepsCount();
    auto it = std::find_if(list.begin(), list.end(), [&](const TutorialStepCount& r) { return r.step == _name; });
    if (it != list.end()) it->isClaimed = true;
    profile->SetTutorialStepsCount(std::move(list));
  }
}

void QuestItemUI::SetColor() {
  // LoadView counts order from 0, while the colours go by counting from 1: row 0 gets oddColor,
  // row 1 evenColor.
  if (bg) bg->SetColor(order % 2 == 1 ? evenColor : oddColor);
}

void QuestItemUI::DisableRight() {
  SetActive(buttons, false);
  SetActive(progress, false);
  SetActive(complete, false);
  SetActive(completePanel, false);
}

void QuestView::Init(UIView* view) {
  uiView = view;
  GameManager* gm = GameManager::Instance();
  if (gm && gm->Tutorial) TutorialDataList = gm->Tutorial->TutorialDataList;
  itemUis.clear();
  sessionStartTime = Time::Now();
}

GameObject* QuestView::GetViewObject() const { return const_cast<GameObject*>(gameObject()); }

void QuestView::Show() {
  // The holder's list is read at every opening: the view is initialised before start-up has read
  // the shipped list, and the rows must be the tasks the matcher counts.
  GameManager* gm = GameManager::Instance();
  if (gm && gm->Tutorial && gm->Tutorial->isInit) TutorialDataList = gm->Tutorial->TutorialDataList;
  SetActive(content, true);
  LoadView();
  GetRemainingTime();
}

void QuestView::Hide() { StartRoutine(HideRoutine()); }

Routine QuestView::HideRoutine() {
  ClearView();
  co_await EndOfFrame();
  SetActive(content, false);
}

// Emptying the list keeps a later call from destroying the same rows twice. LoadView starts with
// this, so reopening does not add a second set of rows.
void QuestView::ClearView() {
  for (const Ref<QuestItemUI>& row : itemUis)
    if (row) Destroy(row->gameObject());
  itemUis.clear();
}

void QuestView::LoadView() {
  ClearView();
  PlayerInfo* profile = Screens::Profile();
  int done = 0;
  for (std::size_t i = 0; i < TutorialDataList.size(); ++i) {
    const TutorialData& t = TutorialDataList[i];
    GameObject* row = Instantiate(_questItemUiPref, container.get());
    auto* ui = row ? row->GetComponent<QuestItemUI>() : nullptr;
    // A row that cannot be made is left out of both totals, while i still counts it, so later rows
    // keep their place in the data.
    if (!ui) continue;
    int current = 0;
    bool claimed = false, completed = false;
    if (profile) {
      if (const TutorialStepCount* r = Record(*profile, t.name)) {
        current = r->count;
        claimed = r->isClaimed;
      }
      // Completion looks at all records of the name, the shown count only at the first. With cnt 5
      // and records of 3 and 5, the row shows 3 and is completed.
      for (const TutorialStepCount& r : profile->TutorialStepsCount())
        if (r.step == t.name && r.count >= t.cnt) completed = true;
    }
    ui->Init(t.name, t.cnt, current, completed, claimed, static_cast<int>(i), t.rewarded);
    itemUis.emplace_back(ui);
    done += completed ? 1 : 0;
  }
  const std::size_t rows = itemUis.size();
  SetText(completedQuestsTxt, Format("({0}/{1})", done, rows));
  // No rows: the share is nothing rather than 0/0.
  if (totalComplete) totalComplete->SetValue(rows ? static_cast<float>(done) / static_cast<float>(rows) : 0.0f);
}

// Time left is startTime less the time since Init, held at 0 once it runs out. 18450 s give 18450
// / 3600 = 5 hours and 307 % 60 = 7 minutes, shown as 05:07. Hours are not wrapped at 24.
void QuestView::GetRemainingTime() {
  auto remaining = std::chrono::duration_cast<std::chrono::seconds>(startTime - (Time::Now() - sessionStartTime));
  if (remaining.count() < 0) remaining = std::chrono::seconds(0);
  const long long hours = remaining.count() / 3600;
  const long long minutes = remaining.count() / 60 % 60;
  SetText(timer, Format("{0:D2}:{1:D2}", hours, minutes));
}

// Pays through the row's own ClaimBtn so that the row repaints too; a claimable task without a row
// is passed over.
void QuestView::ClaimAll() {
  for (const TutorialData& t : TutorialDataList) {
    if (!Claimable(t.name, t.cnt)) continue;
    for (const Ref<QuestItemUI>& row : itemUis)
      if (row && row->_name == t.name) {
        row->ClaimBtn();
        break;
      }
  }
  Screens::Sound(SoundsTitles::money);
  Close();
}

void QuestView::Close() {
  if (!uiView) return;
  uiView->HideView(EquipViewTypes::Quest);
  uiView->ShowView(EquipViewTypes::Shop);
}

void QuestView::ChooseNextStep() { Close(); }

void QuestView::ShowMenu() {
  GameManager* gm = GameManager::Instance();
  if (uiView && gm && !gm->onHunting) uiView->ShowView(EquipViewTypes::Lakes);
  Close();
}

// The position set in the scene is where the banner rests when shown, and initPos is an offset
// from it: a rest position of -100 with an offset of 300 hides it at 200.
void QuestUI::Awake() {
  if (!rectTransform) rectTransform = dynamic_cast<RectTransform*>(gameObject()->transform());
  if (!rectTransform) return;
  targetPos = rectTransform->anchoredPosition().y;
  hiddenPos = targetPos + initPos;
  rectTransform->SetAnchoredPosition({rectTransform->anchoredPosition().x, hiddenPos});
}

void QuestUI::OnEnable() {
  subs_ += Tutorial::tutorialStateChanged.Subscribe([this](const TutorialData& t) { TutorialStateChanged(t); });
}

// The handler captures this, so it must be dropped here; a later OnEnable then subscribes again
// without doubling it.
void QuestUI::OnDisable() { subs_.Reset(); }

void QuestUI::TutorialStateChanged(const TutorialData& data) {
  tutorialData = data;
  Debug::Log(data.name);
  std::string key = data.name;
  // The cast matters: std::tolower is undefined for most negative values, which a plain char can
  // hold in UTF-8 text. tutorialData keeps the name unlowered for ShowQuestUI.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  SetText(title, Screens::L(key));
  Show();
}

void QuestUI::Show() {
  if (!rectTransform) return;
  // Without the Kill, two tweens would move the same position. Show restarts from hiddenPos, while
  // Close leaves from wherever the banner is.
  currentAnimation.Kill();
  rectTransform->SetAnchoredPosition({rectTransform->anchoredPosition().x, hiddenPos});
  currentAnimation = Tweens::AnchorPosY(rectTransform.get(), targetPos, fadeTime).SetEase(Ease::OutElastic);
}

void QuestUI::Close() {
  if (!rectTransform) return;
  currentAnimation.Kill();
  currentAnimation = Tweens::AnchorPosY(rectTransform.get(), hiddenPos, fadeTime).SetEase(Ease::OutElastic);
}

void QuestUI::ShowQuestUI() {
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->UiView) return;
  // The search is case-sensitive: a name such as UpgradeRod opens the shop, upgradeRod the task
  // list.
  gm->UiView->ShowView(tutorialData.name.find("Upgrade") != std::string::npos ? EquipViewTypes::Shop
                                                                              : EquipViewTypes::Quest);
}

void QuestUI::OnHelpStateChanged(HelpState s) {
  state = s;
  if (s == HelpState::ShowFishingPond) TutorialStateChanged(tutorialData);
  else Close();
}

void QuestUI::GetFishCount(int current, int total) {
  SetText(fishCnt, Format("{0}/{1}", current, total));
  // A total of 0 leaves the slider where it was instead of dividing by zero; the text is still
  // set.
  if (fishCntSlider && total != 0) fishCntSlider->SetValue(static_cast<float>(current) / static_cast<float>(total));
}
