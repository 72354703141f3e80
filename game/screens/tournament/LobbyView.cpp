/*
 * Runs the lobby: Show collects the passports of the diver and the rivals, puts up the search
 * popup and starts a coroutine that adds one row per contestant. When the last row is in, the
 * coroutine closes the popup and unlocks the start button, whose press asks the UIView to hide the
 * lobby. The handle in filling_ ties the two ends together, so that Show and Hide can stop a fill
 * that is still running.
 */
#include "game/screens/tournament/LobbyView.h"

#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiResources.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/diver/DiverTexts.h"
#include "game/screens/tournament/TournamentScreenTexts.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/views/UIView.h"
#include "game/world/rivals/NPCController.h"
#include "game/world/rivals/RivalServices.h"

using namespace TournamentScreenTexts;

void LobbyItemUI::Init(const SpriteRef& fishersPic, const std::string& fishersName, float exp) {
  if (img) img->SetSprite(fishersPic);
  if (fisherName) fisherName->SetText(fishersName);
  if (experience) experience->SetText(TournamentScreen::Shortest(exp));
}

void LobbyView::Init(UIView* view) {
  uiView = view;
  if (EquipmentSystem* es = EquipmentSystem::Instance()) _controllerExtensions = es->equipmentControllerExt;
}

void LobbyView::Show() {
  if (content) content->SetActive(true);
  Clear();
  std::vector<PassportPtr> contestants;
  const RivalServices& s = RivalServices::Current();
  // The rival services are asked for the diver first; the equipment system's person stands in when
  // the hook is unset or gives null. With neither, the lobby lists rivals alone.
  PassportPtr person = s.diverPerson ? s.diverPerson() : nullptr;
  if (!person)
    if (EquipmentSystem* es = EquipmentSystem::Instance()) person = es->person;
  // Added before the rivals, so the player's row comes in first.
  if (person) contestants.push_back(person);
  if (GameManager* gm = GameManager::Instance())
    for (const Ref<NPCController>& rival : gm->npcControllers)
      if (rival && rival->pass) contestants.push_back(rival->pass);
  if (person) {
    if (playersName) playersName->SetText(person->eqSer.playerName);
    if (playersRating) playersRating->SetText(TournamentScreen::Shortest(person->eqSer.playerRating));
  }
  if (startBtn) {
    // Show runs on each opening, so the old listener has to go first; otherwise the third opening
    // would call CloseView three times for one press.
    startBtn->onClick.RemoveAllListeners();
    startBtn->onClick.AddListener([this] { CloseView(); });
    startBtn->SetInteractable(false);
  }
  // The waiting popup goes up before the first row, so that a lobby that fills at once closes
  // a popup that is really there.
  if (GameManager* gm = GameManager::Instance(); gm && gm->popupManager)
    gm->popupManager->Add(PopupManager::Build(PopupType::LoadingPopup)
                              .AddTitle(DiverShell::Localize(kSearching))
                              .AddBody(DiverShell::Localize(kSearchingDesc)));
  StopRoutine(filling_);
  filling_ = StartRoutine(FillTable(std::move(contestants)));
  if (totalRating) totalRating->SetText(TournamentScreen::Shortest(totalCatchSum));
}

void LobbyView::Hide() {
  // A lobby closed while it fills takes its search popup with it.
  StopRoutine(filling_);
  GameManager* gm = GameManager::Instance();
  TournamentScreen::CloseLoadingPopup(gm ? gm->popupManager.get() : nullptr);
  if (content) content->SetActive(false);
}

void LobbyView::Clear() {
  for (const Ref<LobbyItemUI>& row : lobbyItems)
    if (row) Destroy(row->gameObject());
  lobbyItems.clear();
}

// The list is taken by value because the coroutine lives on after Show has returned; a reference
// to Show's local vector would dangle at the first pause.
Routine LobbyView::FillTable(std::vector<PassportPtr> fishers) {
  for (std::size_t i = 0; i < fishers.size(); ++i) {
    const PassportPtr& f = fishers[i];
    if (lobbyItemPref && container) {
      GameObject* row = Instantiate(lobbyItemPref, container.get());
      if (auto* ui = row->GetComponent<LobbyItemUI>()) {
        ui->Init(Resources::LoadSprite(f->iconPath), f->eqSer.playerName, f->eqSer.playerRating);
        lobbyItems.emplace_back(ui);
      }
    }
    // The counter moves on even when no row could be built. With three contestants it goes through
    // 1, 2 and 3 of 3.
    if (membersCnt)
      membersCnt->SetText(Format(kMembersFormat, static_cast<int>(i + 1), static_cast<int>(fishers.size())));
    // No pause follows the last row: three contestants mean two pauses, 1 to 4 seconds in all. An
    // empty list skips the loop and unlocks the button straight away.
    if (i + 1 < fishers.size()) co_await Seconds(Random::Range(0.5f, 2.0f));
  }
  GameManager* gm = GameManager::Instance();
  TournamentScreen::CloseLoadingPopup(gm ? gm->popupManager.get() : nullptr);
  if (title1) title1->SetText(DiverShell::Localize(kListOfPlayers));
  if (title2) title2->SetText(DiverShell::Localize(kPressTheStart));
  if (startBtn) startBtn->SetInteractable(true);
}

void LobbyView::CloseView() {
  if (uiView) uiView->HideView(EquipViewTypes::Lobby);
}
