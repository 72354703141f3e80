#pragma once

class GameManager;
class Tutorial;
class TutorialOnEquipChange;
class QuestView;
class QuestUI;
class HelpView;
class ArrowPathIndicator;
class IslandTutorial;

/// The tasks' part of the game scene: the task list holder with its matcher, the task view,
/// the heads-up task banner and the first-run tutorial with its mask and hand, and the
/// island guide with its path arrows.
struct TasksSceneObjects {
  Tutorial* tutorial = nullptr;
  TutorialOnEquipChange* matcher = nullptr;
  QuestView* questView = nullptr;
  QuestUI* banner = nullptr;
  HelpView* help = nullptr;
  ArrowPathIndicator* arrows = nullptr;
  IslandTutorial* island = nullptr;
};

namespace TasksScene {
/// Builds the tasks under the view registry (ahead of any stand-in of the same type) and wires
/// them to the game manager; call inside the scene's build scope, after the play loop's screens.
TasksSceneObjects Build(GameManager* gm);
}  // namespace TasksScene
