/*
 * Walks a new player through the island's places one step at a time, pointing arrows and a marker
 * at the next one. The event handlers turn what happened into the step it completes and pass that
 * to CallBack; only a match with currSteps counts, so repeated or early events do nothing. A match
 * advances and saves the step, then ApplyStep redraws the guide for the new one. OnStart has to
 * load the saved step first, or events are compared with the default None.
 */
#include "game/screens/tutorial/IslandTutorial.h"

#include "engine/scene/GameObject.h"
#include "game/screens/common/Screens.h"
#include "game/screens/tutorial/ArrowPathIndicator.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/profile/PlayerInfo.h"

const char* IslandStepName(IslandSteps step) {
  switch (step) {
    case IslandSteps::AppearOnIsland: return "AppearOnIsland";
    case IslandSteps::GoToSellFish: return "GoToSellFish";
    case IslandSteps::PressSellFishBtn: return "PressSellFishBtn";
    case IslandSteps::GotoUpgrade: return "GotoUpgrade";
    case IslandSteps::PressUpgradeBtn: return "PressUpgradeBtn";
    case IslandSteps::GotoHunting: return "GotoHunting";
    case IslandSteps::None: return "None";
  }
  return "";
}

namespace {
ArrowPathIndicator* Arrows() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->ArrowPathIndicator.get() : nullptr;
}
void Show(const Ref<GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

// Loads the step without drawing it: arrows and markers wait for the next matching event.
void IslandTutorial::OnStart() {
  if (PlayerInfo* p = Screens::Profile()) currSteps = p->playerInfoSave.islandStep;
}

void IslandTutorial::CallBack(IslandSteps step) {
  if (step != currSteps) return;
  SetNextStep();
  ApplyStep();
}

void IslandTutorial::SetNextStep() {
  // GotoHunting and None stay as they are. For the others, adding one gives the next step, so the
  // order of the IslandSteps values is the order of the guide.
  if (currSteps == IslandSteps::GotoHunting || currSteps == IslandSteps::None) return;
  currSteps = static_cast<IslandSteps>(static_cast<int>(currSteps) + 1);
  if (PlayerInfo* p = Screens::Profile()) {
    p->playerInfoSave.islandStep = currSteps;
    p->SubmitOnDataChangedEvent();
  }
}

void IslandTutorial::ApplyStep() {
  DisableParticle();
  Screens::Report(IslandStepName(currSteps), "", std::string());
  ArrowPathIndicator* arrows = Arrows();
  auto point = [arrows](const Ref<Transform>& target, const Ref<GameObject>& marker) {
    if (arrows && target) arrows->onStart(target.get());
    Show(marker, true);
  };
  switch (currSteps) {
    case IslandSteps::GoToSellFish: point(sellFish, sellFishParticle); break;
    case IslandSteps::GotoUpgrade: point(upgrade, upgradeParticle); break;
    case IslandSteps::GotoHunting: point(goHunting, goHuntingParticle); break;
    case IslandSteps::PressSellFishBtn:
    case IslandSteps::PressUpgradeBtn:
      if (arrows) arrows->ClearArrows();
      break;
    case IslandSteps::None:
      if (arrows) arrows->DisableArrows();
      break;
    case IslandSteps::AppearOnIsland: break;
  }
}

void IslandTutorial::OnIsland(bool arrived) {
  if (arrived) {
    CallBack(IslandSteps::AppearOnIsland);
    return;
  }
  // SetNextStep leaves GotoHunting unchanged, so this call draws its arrows and marker once more;
  // hiding them has to come after it.
  CallBack(IslandSteps::GotoHunting);
  if (ArrowPathIndicator* arrows = Arrows()) arrows->DisableArrows();
  DisableParticle();
}

void IslandTutorial::OnSimpleViewOpenedType(EquipViewTypes type, bool opened) {
  // Closing the pond completes the selling step even without a sale. After a sale, SellFish has
  // already advanced the step and the close no longer matches.
  if (type == EquipViewTypes::FishingPond) CallBack(opened ? IslandSteps::GoToSellFish : IslandSteps::PressSellFishBtn);
  else if (type == EquipViewTypes::Upgrade) CallBack(opened ? IslandSteps::GotoUpgrade : IslandSteps::PressUpgradeBtn);
}

void IslandTutorial::SellFish(const PassportPtr&) { CallBack(IslandSteps::PressSellFishBtn); }
void IslandTutorial::ReloadParams() { CallBack(IslandSteps::PressUpgradeBtn); }

void IslandTutorial::DisableParticle() {
  Show(sellFishParticle, false);
  Show(upgradeParticle, false);
  Show(goHuntingParticle, false);
}
