/*
 * Presents the outcome of a contest from standings whose order gives the places, the first entry
 * being the winner. Init books the win or loss in the profile, raises TournamentFinished, sums the
 * player's own fish and then has FillTable build the rows and the total catch. Hide puts the panel
 * away and stops the contest. Since Init changes the win and loss counts, it should run once per
 * contest.
 */
#include "game/screens/tournament/ResultView.h"

#include <algorithm>

#include "engine/core/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiResources.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/diver/DiverTexts.h"
#include "game/screens/tournament/TournamentScreenTexts.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/world/rivals/RivalServices.h"
#include "game/world/rivals/Tournament.h"

using namespace TournamentScreenTexts;

void ResultItemUI::Init(const SpriteRef& fishersPic, const std::string& fishersName, const std::string& fishsStats,
                        float exp, float fishMass) {
  if (img) img->SetSprite(fishersPic);
  if (fisherName) fisherName->SetText(fishersName);
  if (fishCnt)
    fishCnt->SetText(fishsStats + " x " + TournamentScreen::TwoDecimals(fishMass) + DiverShell::Localize(kKg));
  if (experience) experience->SetText(TournamentScreen::TwoDecimals(exp));
}

void ResultView::Init(const std::vector<Mans>& fishers) {
  if (content) content->SetActive(true);
  Clear();
  const RivalServices& s = RivalServices::Current();
  EquipmentSystem* es = EquipmentSystem::Instance();
  PassportPtr person = s.diverPerson ? s.diverPerson() : nullptr;
  if (!person && es) person = es->person;
  // The match is on the passport, not on the nickname, so a rival with the same name is not taken
  // for the player.
  const auto me = std::find_if(fishers.begin(), fishers.end(), [&](const Mans& m) { return m.Passport == person; });
  // Without the player's own entry there is no place to count or announce.
  if (me != fishers.end()) {
    // A zero-based index: 0 is a win, while 2 counts as a loss and is announced as place 3.
    const int p = static_cast<int>(me - fishers.begin());
    if (PlayerInfo* profile = DiverShell::Profile()) {
      if (p == 0) {
        profile->SetWinCount(profile->WinCount() + 1);
        // Logged after the increment, so a player with 4 earlier wins reports 5.
        DiverShell::LogEvent(kPlayerWin, kCount, profile->WinCount());
      } else {
        profile->SetLoseCount(profile->LoseCount() + 1);
        DiverShell::LogEvent(kPlayerLose, kCount, profile->LoseCount());
      }
    }
    // Raised outside the profile check, so listeners hear the place even when there is no profile
    // to count in.
    TournamentFinished(p + 1);
    if (playersPlace)
      playersPlace->SetText(DiverShell::Localize(kYouTook) + Format(" {0}", p + 1) + DiverShell::Localize(kPlace));
  }
  int count = 0;
  float weight = 0;
  if (es && es->equipmentControllerExt)
    for (const PassportPtr& item : es->equipmentControllerExt->GetAllPlayerEquipments()) {
      if (!item || item->equipmentCategory != EquipmentCategory::Fishes) continue;
      // An entry counts as at least one fish: amounts of 0 and 3 add up to 4.
      count += std::max(item->eqSer.amount, 1);
      weight += item->GetParamOr(EquipmentParams::fishWeight, 0);
    }
  if (playersFishCnt) playersFishCnt->SetText(std::to_string(count) + DiverShell::Localize(kPieces));
  if (playersFishWeight) playersFishWeight->SetText(TournamentScreen::TwoDecimals(weight) + DiverShell::Localize(kKg));
  // Has to come before the total is written, because it recomputes totalCatchSum.
  FillTable(fishers);
  if (totalCatch) totalCatch->SetText(TournamentScreen::TwoDecimals(totalCatchSum) + DiverShell::Localize(kKg));
}

void ResultView::FillTable(const std::vector<Mans>& fishers) {
  // Starts from zero so that a second contest does not add to the first one's total.
  totalCatchSum = 0;
  for (const Mans& m : fishers) {
    // Summed before the prefab check, so the total stays right even if no row can be built: 1.5
    // and 2.25 give 3.75.
    totalCatchSum += m.FishMass;
    if (!resultItemPref || !container) continue;
    GameObject* row = Instantiate(resultItemPref, container.get());
    if (auto* ui = row->GetComponent<ResultItemUI>()) {
      const std::string stats = std::to_string(m.fishCnt) + " " + DiverShell::Localize(kFishCountKey);
      // An entry without a passport gets a null sprite; its name comes from the entry itself.
      ui->Init(m.Passport ? Resources::LoadSprite(m.Passport->iconPath) : nullptr, m.nickName, stats,
               m.fishExperience, m.FishMass);
      resultItems.emplace_back(ui);
    }
  }
}

void ResultView::Clear() {
  for (const Ref<ResultItemUI>& row : resultItems)
    if (row) Destroy(row->gameObject());
  resultItems.clear();
}

void ResultView::Hide() {
  if (content) content->SetActive(false);
  if (GameManager* gm = GameManager::Instance(); gm && gm->tournament) gm->tournament->onStop();
}
