/*
 * Listens to game events and advances the matching tasks. A handler picks a task in one of two
 * ways, by its exact phrase or by the item's type or category plus a word in the phrase; the
 * task's counter in the profile then goes up by one, and CompletionTest passes a reached count to
 * Tutorial::SetStatus. A kill goes through two item rules in turn, so it can advance two different
 * tasks. OnStart must have supplied the Tutorial before events have an effect.
 */
#include "game/screens/tasks/TutorialOnEquipChange.h"

#include "engine/core/Debug.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/diver/Shooting.h"
#include "game/screens/common/Screens.h"
#include "game/screens/map/LakesItemUI.h"
#include "game/screens/shop/FishingPondUI.h"
#include "game/screens/shop/ShopsItemUI.h"
#include "game/screens/tasks/Tutorial.h"
#include "game/screens/tournament/ResultView.h"
#include "game/shell/profile/EquipmentEnums.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/world/rivals/Tournament.h"

namespace {

// An empty or unknown name gives the zero value, which the callers read as "no type named".
EquipmentType ParseType(const std::string& name) {
  EquipmentType t{};
  return TryParse(name, t) ? t : EquipmentType{};
}
EquipmentCategory ParseCategory(const std::string& name) {
  EquipmentCategory c = EquipmentCategory::None;
  return TryParse(name, c) ? c : EquipmentCategory::None;
}
bool Contains(const std::string& phrase, const std::string& word) { return phrase.find(word) != std::string::npos; }

/// The task's own type and category admit the item: a task naming a type takes only that type.
bool Admits(const TutorialData& t, const EquipmentPassport& item) {
  // The category is consulted only when the task names no known type, so a matching category can't
  // make up for a wrong type.
  const EquipmentType type = ParseType(t.equipmentType);
  if (type != EquipmentType{}) return type == item.equipmentType;
  return ParseCategory(t.equipmentCategory) == item.equipmentCategory;
}

}  // namespace

void TutorialOnEquipChange::OnStart(Tutorial* tutorial) {
  if (EquipmentSystem* es = EquipmentSystem::Instance()) person = es->person;
  _tutorial = tutorial;
  isInit = true;
}

// The handlers capture this, so the subscriptions are held in subs_ and dropped together in
// OnDisable.
void TutorialOnEquipChange::OnEnable() {
  subs_ += Shooting::GetFish.Subscribe([this](PassportPtr p, PassportPtr f, int e) { GetFish(p, f, e); });
  subs_ += ShopsItemUI::BuyItem.Subscribe([this](PassportPtr i) { BuyItem(i); });
  subs_ += ShopsItemUI::UpgradeSpeargun.Subscribe([this](int g, int p) { UpgradeSpeargun(g, p); });
  subs_ += FishItemUI::SellFish.Subscribe([this](PassportPtr i) { SellFish(i); });
  subs_ += FishingPondUI::SellFish.Subscribe([this](PassportPtr i) { SellFish(i); });
  subs_ += LakesItemUI::OpenLocation.Subscribe([this](PassportPtr l) { OpenLocation(l); });
  subs_ += Tournament::TournamentStart.Subscribe([this] { TournamentStart(); });
  subs_ += ResultView::TournamentFinished.Subscribe([this](int place) { TournamentFinished(place); });
}

void TutorialOnEquipChange::OnDisable() { subs_.Reset(); }

// Works on a copy of the profile's counters and stores the whole list back. The count has no upper
// limit and keeps rising after completion, which does no harm to the task because SetStatus
// ignores one already completed. Without a profile it returns 0.
int TutorialOnEquipChange::CounterStep(const TutorialData& task) {
  PlayerInfo* profile = Screens::Profile();
  if (!profile) return 0;
  std::vector<TutorialStepCount> list = profile->TutorialStepsCount();
  int n = 1;
  auto it = std::find_if(list.begin(), list.end(), [&](const TutorialStepCount& r) { return r.step == task.name; });
  // A task without a record starts at 1, since this match is its first.
  if (it != list.end()) n = ++it->count;
  else list.emplace_back(task.name, 1, false);
  profile->SetTutorialStepsCount(std::move(list));
  return n;
}

// A count of 0 means that one match is enough, whatever n is.
void TutorialOnEquipChange::CompletionTest(const TutorialData& task, int n) {
  if ((task.cnt == 0 || n >= task.cnt) && _tutorial) _tutorial->SetStatus(task.name);
}

// Matches the whole phrase, so the texts passed by the handlers below must equal the task names
// letter for letter; otherwise the event only leaves a log line. Those handlers pass no item,
// which skips the type and category test.
void TutorialOnEquipChange::CallBackInvoke(const std::string& tutorialStep, const PassportPtr& pass, int) {
  if (!_tutorial) return;
  const TutorialData* task = nullptr;
  for (const TutorialData& t : _tutorial->TutorialDataList)
    if (t.name == tutorialStep) {
      task = &t;
      break;
    }
  if (!task) {
    Debug::Log("Can't find step " + tutorialStep);
    return;
  }
  // The copy keeps the name and count independent of the holder's list while the profile is
  // written and the completion announced.
  const TutorialData t = *task;
  const int n = CounterStep(t);
  if (pass) {
    const EquipmentType type = ParseType(t.equipmentType);
    if (!((type != EquipmentType{} && type == pass->equipmentType) ||
          ParseCategory(t.equipmentCategory) == pass->equipmentCategory))
      return;
  }
  CompletionTest(t, n);
}

// Searches the whole list by type before trying categories, so a type task late in the list wins
// over a category task near its start. Only the first hit is considered: if Admits refuses it, no
// later task is tried.
const TutorialData* TutorialOnEquipChange::CallBackByPass(const PassportPtr& pass, const std::string& stepName,
                                                           const TutorialData* alreadyAdvanced) {
  if (!pass || !_tutorial) return nullptr;
  const std::string typeName(ToString(pass->equipmentType));
  const std::string categoryName(ToString(pass->equipmentCategory));
  const TutorialData* task = nullptr;
  for (const TutorialData& t : _tutorial->TutorialDataList)
    if (!typeName.empty() && t.equipmentType == typeName && Contains(t.name, stepName)) {
      task = &t;
      break;
    }
  if (!task)
    for (const TutorialData& t : _tutorial->TutorialDataList)
      if (!categoryName.empty() && t.equipmentCategory == categoryName && Contains(t.name, stepName)) {
        task = &t;
        break;
      }
  // A task that names another type than the item's is not advanced by it, and one kill never
  // counts twice toward the same task.
  if (!task || !Admits(*task, *pass) || task == alreadyAdvanced) return nullptr;
  const TutorialData t = *task;
  CompletionTest(t, CounterStep(t));
  return task;
}

// Unlike CallBackByPass, this passes over tasks whose counter is full: with a count of 3 and 3
// kills recorded, the next kill goes to the following task of that category.
const TutorialData* TutorialOnEquipChange::CallBackFishesCat(const PassportPtr& pass, const std::string& stepName) {
  if (!pass || !_tutorial) return nullptr;
  PlayerInfo* profile = Screens::Profile();
  if (!profile) return nullptr;
  const std::string categoryName(ToString(pass->equipmentCategory));
  // The counters are changed in this local copy and saved only if a task was chosen.
  std::vector<TutorialStepCount> list = profile->TutorialStepsCount();
  const TutorialData* chosen = nullptr;
  int n = 0;
  for (const TutorialData& t : _tutorial->TutorialDataList) {
    if (categoryName.empty() || t.equipmentCategory != categoryName || !Contains(t.name, stepName)) continue;
    auto it = std::find_if(list.begin(), list.end(), [&](const TutorialStepCount& r) { return r.step == t.name; });
    // No record yet means the first kill for this task, so it is taken without comparing counts.
    if (it == list.end()) {
      list.emplace_back(t.name, 1, false);
      n = 1;
    } else if (it->count < t.cnt) {
      n = ++it->count;
    } else {
      continue;
    }
    chosen = &t;
    break;
  }
  if (!chosen) return nullptr;
  profile->SetTutorialStepsCount(std::move(list));
  const TutorialData t = *chosen;
  if (ParseCategory(t.equipmentCategory) == pass->equipmentCategory) CompletionTest(t, n);
  // Subscribers get the number before this kill: the third of five sends 2 and 5.
  GetFishCount(n - 1, t.cnt);
  return chosen;
}

void TutorialOnEquipChange::GetFish(const PassportPtr&, const PassportPtr& fish, int) {
  // The category rule runs first and hands its task to the type rule. Both return pointers into
  // the same list, so comparing addresses is enough to stop one kill from adding 2 to one task.
  const TutorialData* advanced = CallBackFishesCat(fish, "Shoot");
  CallBackByPass(fish, "Shoot", advanced);
}
void TutorialOnEquipChange::BuyItem(const PassportPtr& item) { CallBackByPass(item, "Buy"); }
void TutorialOnEquipChange::UpgradeSpeargun(int, int) { CallBackInvoke("Upgrade your harpoon"); }
void TutorialOnEquipChange::SellFish(const PassportPtr& item) { CallBackByPass(item, "Sell"); }
void TutorialOnEquipChange::OpenLocation(const PassportPtr& lake) { CallBackByPass(lake, "Go to"); }
void TutorialOnEquipChange::TournamentStart() { CallBackInvoke("Take part in the tournament"); }
// Places other than 1 to 3 advance nothing.
void TutorialOnEquipChange::TournamentFinished(int place) {
  if (place == 1) CallBackInvoke("Take 1st place in the tournament");
  else if (place == 2) CallBackInvoke("Take 2nd place in the tournament");
  else if (place == 3) CallBackInvoke("Take 3rd place in the tournament");
}
void TutorialOnEquipChange::AirSupply() { CallBackInvoke("Surf up to replenish your air supply"); }
void TutorialOnEquipChange::SetStatus(const std::string& step) {
  if (_tutorial) _tutorial->SetStatus(step);
}
