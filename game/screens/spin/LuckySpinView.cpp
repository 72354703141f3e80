/*
 * Draws prizes onto a wheel, turns it for a skip token or a rewarded advertisement, and grants the
 * prize it stops on. Show fills the slots and sets the wheel upright; StartSpin takes the token or
 * shows the advertisement, then Turn rotates the wheel and GetWinner reads the slot from its final
 * angle. The prize is granted when Claim is pressed in the popup. The spinning flag is held from
 * the press until Claim, or until the attempt ends without a winner, and keeps a second spin from
 * starting.
 */
#include "game/screens/spin/LuckySpinView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiResources.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/screens/menu/ScreenAccess.h"
#include "game/shell/ads/AdsManager.h"
#include "game/shell/audio/SoundManager.h"

using namespace Screens;

namespace {
LoaderEquipment* Loader() {
  auto* es = EquipmentSystem::Instance();
  return es ? es->loaderEquipment.get() : nullptr;
}
// Gives null both when there is no loader and when the type has no record; FillSpin counts such
// gaps and fills them with other prizes.
PassportPtr First(EquipmentType t) {
  LoaderEquipment* l = Loader();
  return l ? l->FindRecord(t) : nullptr;
}
}  // namespace

// A null record empties the slot, which then keeps StartSpin from turning the wheel. An amount of
// 0 leaves the label blank, so a single item carries no number.
void SpinItemUI::Init(const PassportPtr& pass, int _count) {
  passport = pass;
  countVal = _count;
  if (icon) icon->SetSprite(pass ? Resources::LoadSprite(pass->iconPath) : nullptr);
  if (count) count->SetText(_count == 0 ? "" : std::to_string(_count));
}

std::vector<PassportPtr> LuckySpinView::GoldCandidates() {
  std::vector<PassportPtr> out;
  if (LoaderEquipment* l = Loader())
    for (const PassportPtr& p : l->eqRes)
      if (p && p->goldPrice > 0) out.push_back(p);
  return out;
}

std::vector<PassportPtr> LuckySpinView::GemCandidates() {
  std::vector<PassportPtr> out;
  // Records of the Gems category are left out, so the item drawn from here is not itself a pack of
  // gems.
  if (LoaderEquipment* l = Loader())
    for (const PassportPtr& p : l->eqRes)
      if (p && p->gemsPrice > 0 && p->equipmentCategory != EquipmentCategory::Gems) out.push_back(p);
  return out;
}

void LuckySpinView::Init(UIView* view) {
  uiView = view;
  if (title) title->SetText(L("LuckySpin"));
  if (btnRoulet) {
    btnRoulet->onClick.RemoveAllListeners();
    btnRoulet->onClick.AddListener([this] { StartSpin(); });
  }
}

void LuckySpinView::Show() {
  if (content) content->SetActive(true);
  FillSpin();
  if (PlayerInfo* p = Profile()) {
    // The report carries the count from before this showing, so the first one is sent as 0 if the
    // counter starts there.
    const int before = p->playerInfoSave.spinCnt;
    p->playerInfoSave.spinCnt = before + 1;
    p->SubmitOnDataChangedEvent();
    Report("SHOW_SPIN", "count", before);
  }
  WriteCaption();
  // GetWinner reads the wheel's absolute angle and Turn adds to the current one, so each showing
  // starts from zero with slot 0 at the pointer.
  if (spin) spin->SetLocalRotation(Quaternion::identity);
}

void LuckySpinView::Hide() {
  if (content) content->SetActive(false);
}

// Six is the number of gold-priced records FillSpin takes when both fixed prizes are found and no
// gem prize is drawn. The rewarded advertisement must be ready as well, even if the player holds
// skip tokens.
bool LuckySpinView::CanShow() const {
  if (rouletCnt > 8 || GoldCandidates().size() < 6) return false;
  auto* ads = AdsManager::instance();
  return ads && ads->isRewardedReady();
}

void LuckySpinView::WriteCaption() {
  if (btnDailySpin) btnDailySpin->SetText(Format("{0}<br><#ffffff><size=120%>{1}/8", L("Daily Spin"), rouletCnt));
}

// Two fixed prizes, at most one gem prize and enough gold-priced items make up eight: 2 + 6
// without a gem prize, 2 + 1 + 5 with one. The upper bound of Random::Range is excluded, so b runs
// from 0 to 9: 0 to 2 add gems, 3 adds a gem-priced item, and the rest add neither.
void LuckySpinView::FillSpin() {
  std::vector<PassportPtr> list{First(EquipmentType::SkipRewarded), First(EquipmentType::Gold1)};
  const PassportPtr gems1 = First(EquipmentType::Gems1);
  const std::vector<PassportPtr> gemCandidates = GemCandidates();
  const PassportPtr gemItem = gemCandidates.empty() ? nullptr : gemCandidates[Random::Range(0, static_cast<int>(gemCandidates.size()))];
  const int b = Random::Range(0, 10);
  int extra = 6;
  if (b <= 2) {
    list.push_back(gems1);
    extra = 5;
  } else if (b == 3) {
    list.push_back(gemItem);
    extra = 5;
  }
  // Records that were not found are counted before they are removed, and each one is replaced by a
  // further gold item. If gems were drawn but have no record, missing is 1 and extra is 5, so the
  // two fixed prizes are joined by six gold items and the total is still eight.
  const auto missing = std::count(list.begin(), list.end(), nullptr);
  list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
  std::vector<PassportPtr> gold = GoldCandidates();
  // The whole list is shuffled and then read from the front, so no entry of it is taken twice in
  // one filling.
  for (int i = static_cast<int>(gold.size()) - 1; i > 0; --i) std::swap(gold[i], gold[Random::Range(0, i + 1)]);
  for (std::size_t i = 0; i < gold.size() && i < static_cast<std::size_t>(missing + extra); ++i) list.push_back(gold[i]);
  for (std::size_t i = 0; i < itemList.size(); ++i) {
    if (!itemList[i]) continue;
    // A slot the prizes do not reach is emptied rather than left with an earlier prize.
    if (i >= list.size()) {
      itemList[i]->Init(nullptr, 0);
      continue;
    }
    const PassportPtr& p = list[i];
    // Gems and skip tokens come as 1 or 2, gold as 50 to 200. Other prizes keep 0, which also
    // leaves the piece count out of the winner's popup.
    int amount = 0;
    if (p->equipmentType == EquipmentType::Gems1) amount = Random::Range(1, 3);
    else if (p->equipmentType == EquipmentType::Gold1) amount = Random::Range(50, 201);
    else if (p->equipmentType == EquipmentType::SkipRewarded) amount = Random::Range(1, 3);
    itemList[i]->Init(p, amount);
  }
}

void LuckySpinView::StartSpin() {
  // One spin at a time: a second press during the turn or its advertisement would pay twice.
  if (spinning_) return;
  // A wheel with an empty slot could stop on nothing.
  for (SpinItemUI* slot : itemList)
    if (!slot || !slot->passport) return;
  PlayerInfo* p = Profile();
  if (!p) return;
  // Set before the advertisement is requested, so that a callback that ran at once would not have
  // its reset overwritten.
  spinning_ = true;
  if (p->playerInfoSave.SkipAds > 0) {
    // The token is spent before the wheel turns, and no advertisement is shown on this path.
    p->playerInfoSave.SkipAds -= 1;
    p->SubmitOnDataChangedEvent();
    Turn();
    return;
  }
  auto* ads = AdsManager::instance();
  if (!ads) {
    spinning_ = false;
    return;
  }
  // An advertisement closed before its end, or none to watch (the service says so), turns
  // nothing and frees the button for another try.
  Ref<LuckySpinView> self = this;
  ads->ShowRewarded(
      [self] {
        if (self) self->Turn();
      },
      [self] {
        if (self) self->spinning_ = false;
      });
}

void LuckySpinView::Turn() {
  // Counted when the turn begins, so an advertisement that is broken off does not use up a spin.
  rouletCnt += 1;
  WriteCaption();
  if (!spin) {
    GetWinner();
    return;
  }
  // Whole degrees from 720 to 1439, which is two full turns up to just under four. They are added
  // to the wheel's present angle, so the result depends on both.
  const float degrees = static_cast<float>(Random::Range(720, 1440));
  Tweens::LocalRotate(spin.get(), Vector3(0, 0, degrees), 8, RotateMode::LocalAxisAdd)
      .SetEase(Ease::InElastic)
      .OnComplete([this] { GetWinner(); });
}

// Each slot covers 45 degrees and slot 0 is centred near angle 0. An angle of 30 gives 52.56 / 45,
// slot 1; -30 becomes 330 and gives 352.56 / 45, slot 7. At 350 the quotient is 8.28, which is
// past the last slot and wraps round to 0.
int LuckySpinView::SlotAt(float zDegrees) {
  float z = std::fmod(zDegrees, 360.f);
  if (z < 0) z += 360;
  const int slot = static_cast<int>(std::floor((z + 22.56f) / 45.f));
  return slot >= 8 ? 0 : slot;
}

void LuckySpinView::GetWinner() {
  const int slot = SlotAt(spin ? spin->localEulerAngles().z : 0);
  // SlotAt can return up to 7 whatever the length of itemList, so the index is checked here and
  // the button is freed if there is nothing to win.
  if (slot >= static_cast<int>(itemList.size()) || !itemList[slot] || !itemList[slot]->passport) {
    spinning_ = false;
    return;
  }
  SpinItemUI* item = itemList[slot];
  const std::string countPart = item->countVal > 0 ? Format(" {0} {1}", item->countVal, L("pcs")) : "";
  SoundManager::PlaySound(SoundsTitles::showVictory);
  // The button stays locked while the popup waits. Claim grants the prize first and only then
  // frees the button and hides the view.
  Queue(PopupManager::Build(PopupType::Simple)
            .AddTitle(L("Congratulations"))
            .AddBody(L("You won the") + "<br><#5285B8><size=120%>\"" + item->passport->GetTitle() + "\"" + countPart + ".")
            .AddImage(Resources::LoadSprite(item->passport->iconPath))
            .AddButton(L("Claim"),
                       [this, slot] {
                         GetEquipment(slot);
                         spinning_ = false;
                         if (uiView) uiView->HideView(EquipViewTypes::LuckySpin);
                       },
                       true));
}

void LuckySpinView::GetEquipment(int slot) {
  if (slot < 0 || slot >= static_cast<int>(itemList.size()) || !itemList[slot] || !itemList[slot]->passport) return;
  const PassportPtr prize = itemList[slot]->passport;
  const int amount = itemList[slot]->countVal;
  PlayerInfo* p = Profile();
  if (!p) return;
  // Gems, gold and skip tokens go straight to the profile. Other types leave the switch and are
  // created as a real item below.
  switch (prize->equipmentType) {
    case EquipmentType::Gems1:
      p->SetGems(p->Gems() + amount);
      return;
    case EquipmentType::Gold1:
      p->SetGold(p->Gold() + amount);
      return;
    case EquipmentType::SkipRewarded:
      // The tokens go where spins and the victory view spend them; as an item nothing would.
      p->playerInfoSave.SkipAds += amount;
      p->SubmitOnDataChangedEvent();
      return;
    default:
      break;
  }
  auto* es = EquipmentSystem::Instance();
  if (!es || !es->loaderEquipment) return;
  Transform* parent = es->scene && es->scene->virtualGO ? es->scene->virtualGO->transform() : nullptr;
  GameObject* node = es->loaderEquipment->CreateEquipment(*prize, false, parent, true);
  auto* eq = node ? node->GetComponent<Equipment>() : nullptr;
  if (!eq || !eq->equipment) return;
  if (es->equipmentControllerExt) es->equipmentControllerExt->PickUpEquipment(eq->equipment);
  // Raised after the pick-up, so listeners hear of the item once it has been handed to the
  // equipment controller.
  EquipmentControllerExtensions::onEquipmentChange.Invoke(eq->equipment);
}
