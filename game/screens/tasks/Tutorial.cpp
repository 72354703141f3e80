/*
 * Loads the task list and keeps the profile's record of completed tasks in step with it. The
 * profile's completed list decides which task is current: GetUncompletedStep compares it with the
 * loaded list, and Announce sends the result to subscribers. SetStatus is the path by which a task
 * gets completed, either directly or after the wait in SetDelayStatus.
 */
#include "game/screens/tasks/Tutorial.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/platform/Resources.h"
#include "game/screens/common/Screens.h"
#include "game/screens/tasks/TaskListStream.h"
#include "game/screens/tasks/TutorialOnEquipChange.h"
#include "game/shell/profile/PlayerInfo.h"

// The list is loaded first because both the first current step and the announcement are taken from
// it. Without a profile the first task is still announced.
void Tutorial::onStart() {
  LoadFile();
  if (matcher) matcher->OnStart(this);
  PlayerInfo* profile = Screens::Profile();
  if (profile) {
    TutorialStepsList = profile->TutorialStepsList();
    if (profile->TutorialStepCurrent().empty()) {
      if (!TutorialDataList.empty()) profile->SetTutorialStepCurrent(TutorialDataList.front().name);
    } else {
      profile->SetTutorialStepCurrent(profile->TutorialStepCurrent());
    }
  }
  Announce();
  isInit = true;
}

void Tutorial::LoadFile() {
  const auto bytes = Resources::LoadBytes("tasks");
  if (!bytes) {
    TutorialDataList.clear();
    Debug::LogError("Tutorial: the task list \"tasks\" is missing");
    return;
  }
  TaskListStream::ReadResult read = TaskListStream::Read(*bytes);
  if (!read.error.empty()) {
    TutorialDataList.clear();
    Debug::LogError("Tutorial: the task list \"tasks\" cannot be read: " + read.error);
    return;
  }
  TutorialDataList = std::move(read.list.TutorialTask);
  if (TutorialDataList.empty()) Debug::LogError("Tutorial: the task list \"tasks\" holds no task");
}

// The pointer leads into TutorialDataList, so it must not be kept across a LoadFile call, which
// replaces the list.
const TutorialData* Tutorial::GetUncompletedStep() const {
  if (TutorialDataList.empty()) return nullptr;
  static const std::vector<std::string> kNone;
  PlayerInfo* profile = Screens::Profile();
  const std::vector<std::string>& done = profile ? profile->TutorialStepsList() : kNone;
  for (const TutorialData& t : TutorialDataList)
    if (std::find(done.begin(), done.end(), t.name) == done.end()) return &t;
  return &TutorialDataList.front();
}

void Tutorial::Announce() {
  // An empty list has no current task, so the banner keeps what it shows.
  if (const TutorialData* current = GetUncompletedStep()) tutorialStateChanged(*current);
}

// A task already in the completed list returns early, so repeated calls neither report nor
// announce it again. The profile is updated before Announce, which reads it to find the next task.
void Tutorial::SetStatus(const std::string& status) {
  PlayerInfo* profile = Screens::Profile();
  if (!profile) return;
  const auto& done = profile->TutorialStepsList();
  if (std::find(done.begin(), done.end(), status) != done.end()) return;
  TutorialStepsList = done;
  TutorialStepsList.push_back(status);
  profile->SetTutorialStepsList(TutorialStepsList);
  profile->SetTutorialStepCurrent(status);
  std::string event = status;
  // The reported event name has no spaces: "Upgrade your harpoon" becomes "Upgrade_your_harpoon".
  std::replace(event.begin(), event.end(), ' ', '_');
  Screens::Report(event, "value", 0);
  Announce();
}

// The text is taken by value because the routine resumes after the caller's own string may be
// gone.
Routine Tutorial::SetDelayStatus(std::string status, int seconds) {
  co_await Seconds(seconds);
  SetStatus(status);
}

// Replaces the completed list instead of adding to it. For tasks A, B, C and step C the result is
// A, B; an unknown step gives limit -1, which no position is below, so the list becomes empty.
void Tutorial::FillStepList(const std::string& step) {
  auto position = [this](const std::string& name) -> long {
    for (std::size_t i = 0; i < TutorialDataList.size(); ++i)
      if (TutorialDataList[i].name == name) return static_cast<long>(i);
    return -1;
  };
  const long limit = position(step);
  std::vector<std::string> filled;
  for (const TutorialData& t : TutorialDataList)
    if (position(t.name) < limit && std::find(filled.begin(), filled.end(), t.name) == filled.end())
      filled.push_back(t.name);
  TutorialStepsList = filled;
  if (PlayerInfo* profile = Screens::Profile()) profile->SetTutorialStepsList(std::move(filled));
}

void Tutorial::ShowTut() const {
  if (PlayerInfo* profile = Screens::Profile())
    for (const std::string& name : profile->TutorialStepsList()) Debug::Log(name);
}
