#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "game/screens/tasks/TutorialData.h"

class TutorialOnEquipChange;

/// The task list holder: loads the shipped list once at start-up, knows which tasks are completed
/// (the profile's list), completes a task when the matcher reports its count reached, and
/// announces the current task to the heads-up banner.
class Tutorial : public Component {
 public:
  /// The task list; replaced at start-up by the list read from "tasks".
  std::vector<TutorialData> TutorialDataList;
  /// The profile's completed list, as last written.
  std::vector<std::string> TutorialStepsList;
  bool isInit = false;
  /// The matcher on the same object, set by the scene.
  TutorialOnEquipChange* matcher = nullptr;
  /// The current task changed.
  static inline Event<const TutorialData&> tutorialStateChanged;

  /// Start-up: loads the list, starts the matcher, sets the current task and announces it.
  void onStart();
  /// Reads "tasks"; a missing or damaged asset leaves an empty list and an error line.
  void LoadFile();
  /// The first task not yet completed; the first task when all are; none for an empty list.
  const TutorialData* GetUncompletedStep() const;
  /// Completes one task, once.
  void SetStatus(const std::string& status);
  /// Completes the task after `seconds` of game time.
  Routine SetDelayStatus(std::string status, int seconds);
  /// Marks as completed every task before the first one named `step`.
  void FillStepList(const std::string& step);
  /// Writes every completed task to the log.
  void ShowTut() const;
  void btnCompleteTutorial() {}
  void ShowTxtMsg(const std::string&) {}
  void CompleteTutorial(const std::string&) {}

  bool wantsFrameCalls() const override { return false; }

 private:
  void Announce();
};
