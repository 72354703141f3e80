/*
 * Fills and drives the splash shown after a death. Show binds the two buttons, then writes the
 * title, the oxygen figure, the lake's collection progress and the upgrade hint, reading the
 * profile, catalogue and shop recommendation afresh. The retry button hands over to the level
 * cycle; the oxygen button first records why the shop is wanted, then asks the cycle for the next
 * step. Both close the splash when no cycle is found. Widget references are tested before use, so
 * a scene may leave them unset.
 */
#include "game/screens/endings/SplashDeathView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiResources.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/screens/common/NumberText.h"
#include "game/screens/common/Screens.h"
#include "game/screens/shop/ShopRecommendationResolver.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/shell/views/UIView.h"
#include "game/world/LevelCycle.h"
#include "game/world/ShopOpenContext.h"

void SplashDeathView::Init(UIView* view) {
  uiView = view;
  BindButtons();
}

// Runs from Init and again from every Show, so the old listeners are removed first; otherwise a
// click after the second binding would run its handler twice.
void SplashDeathView::BindButtons() {
  if (Button* b = retryButton.get()) {
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([this] { OnRetryClicked(); });
  } else {
    Debug::LogWarning("[SplashDeathView] Не назначена кнопка retryButton — назначьте в инспекторе.");
  }
  if (Button* b = upgradeOxygenButton.get()) {
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([this] { OnUpgradeOxygenClicked(); });
  } else {
    Debug::LogWarning("[SplashDeathView] Не назначена кнопка upgradeOxygenButton — назначьте в инспекторе.");
  }
}

// Names the death by the view's own type, so the report from Show and those from both buttons
// carry the same value.
std::string SplashDeathView::DeathType() const { return std::string(EquipViewTypesName(equipViewType)); }

void SplashDeathView::Show() {
  if (content) content->SetActive(true);
  BindButtons();
  UpdateStaticTexts();
  UpdateCurrentOxygenSecondsText();
  UpdateProgressAndNextTarget();
  UpdateUpgradeOxygenAffordability();
  Screens::Report("SPLASH_PROGRESS_SHOWN", "death_type", DeathType());
}

void SplashDeathView::Hide() {
  if (content) content->SetActive(false);
}

void SplashDeathView::UpdateStaticTexts() {
  // Only the out-of-oxygen type gets the oxygen title; any other type this view is set to counts
  // as killed.
  if (deathTitleText)
    deathTitleText->SetText(Screens::L(equipViewType == EquipViewTypes::SplashOxygenRanOut ? "SPLASH_DEATH_TITLE_OXYGEN"
                                                                                             : "SPLASH_DEATH_TITLE_KILLED"));
  if (locationProgressTitleText) locationProgressTitleText->SetText(Screens::L("SPLASH_LOCATION_PROGRESS_TITLE"));
}

void SplashDeathView::UpdateCurrentOxygenSecondsText() {
  if (!currentOxygenSecondsText) return;
  // Blanks the text when the game manager or the parameters are absent, so a figure from an
  // earlier showing does not linger.
  if (!GameManager::Instance() || !Screens::Params()) {
    currentOxygenSecondsText->SetText("");
    return;
  }
  // A negative value is shown as 0.
  const int seconds = std::max(0, NumberText::RoundHalfEven(Screens::DiverParam(EquipmentParams::oxygen)));
  currentOxygenSecondsText->SetText(Format("{0}", seconds));
}

std::vector<PassportPtr> SplashDeathView::LakeKinds(int lake) {
  std::vector<PassportPtr> kinds;
  for (const PassportPtr& p : Screens::Catalogue()) {
    if (!p || p->equipmentCategory != EquipmentCategory::Fishes) continue;
    const auto id = p->GetParam(EquipmentParams::locationId);
    // The lake id is stored as a float, hence the tolerance: for lake 2 a stored 2.005 matches and
    // 2.02 does not. Records without a lake id are left out.
    if (id && std::abs(*id - static_cast<float>(lake)) <= 0.01f) kinds.push_back(p);
  }
  // The stable sort keeps catalogue order among records of the same ring; a record without a ring
  // counts as ring 0.
  std::stable_sort(kinds.begin(), kinds.end(), [](const PassportPtr& a, const PassportPtr& b) {
    return a->GetParamOr(EquipmentParams::radiusId, 0) < b->GetParamOr(EquipmentParams::radiusId, 0);
  });
  // Keeps the first record of each kind. Since the list is already sorted, that is the one with
  // the lowest ring: A in ring 1, B in ring 1 and A in ring 2 leave A and B from ring 1.
  std::vector<PassportPtr> unique;
  for (const PassportPtr& k : kinds)
    if (std::none_of(unique.begin(), unique.end(), [&](const PassportPtr& u) { return u->equipmentType == k->equipmentType; }))
      unique.push_back(k);
  return unique;
}

// When the block is set it is switched as a whole and the icon and name keep their own active
// state; without it the two are switched one by one.
void SplashDeathView::SetNextTargetVisible(bool visible) {
  if (nextTargetBlock) {
    nextTargetBlock->SetActive(visible);
    return;
  }
  if (nextTargetIcon) nextTargetIcon->gameObject()->SetActive(visible);
  if (nextTargetNameText) nextTargetNameText->gameObject()->SetActive(visible);
}

void SplashDeathView::UpdateProgressAndNextTarget() {
  EquipmentSystem* es = EquipmentSystem::Instance();
  PlayerInfo* profile = Screens::Profile();
  if (!es || !es->loaderEquipment || !profile) {
    if (progressText) progressText->SetText("0 / 0");
    if (remainingToOpenText) remainingToOpenText->SetText("");
    SetNextTargetVisible(false);
    return;
  }
  // Progress counts kinds, not single fish: a kind is caught once it has an entry among the killed
  // types, whatever number stands there. The first uncaught kind in ring order becomes the next
  // target. With five kinds and the first, second and fourth caught, the text is "3 / 5", the bar
  // stands at 0.6 and the third kind is shown.
  const std::vector<PassportPtr> kinds = LakeKinds(profile->Lake());
  const auto& killed = profile->FishesKilledType();
  const int total = static_cast<int>(kinds.size());
  int caught = 0;
  PassportPtr next;
  for (const PassportPtr& k : kinds) {
    if (killed.ContainsKey(k->equipmentType)) ++caught;
    else if (!next) next = k;
  }
  if (progressText) progressText->SetText(Format("{0} / {1}", caught, total));
  else Debug::LogWarning("[SplashDeathView] UpdateProgress: progressText не назначен в инспекторе, прогресс не отображается.");
  // A lake without fish records has a total of 0; the bar is then set empty instead of dividing by
  // zero.
  if (progressFillImage) progressFillImage->SetFillAmount(total > 0 ? std::clamp(static_cast<float>(caught) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f);
  // The hint appears only when exactly one kind is left and is cleared for any other number,
  // including none.
  if (remainingToOpenText) remainingToOpenText->SetText(total - caught == 1 ? Screens::L("SPLASH_ONE_FISH_LEFT") : std::string());
  // No next kind means that all are caught or that the lake has none, and the target is hidden in
  // both cases.
  if (next) {
    SetNextTargetVisible(true);
    if (nextTargetIcon) nextTargetIcon->SetSprite(Resources::LoadSprite(next->iconPath));
    if (nextTargetNameText) nextTargetNameText->SetText(next->GetTitle());
  } else {
    SetNextTargetVisible(false);
  }
}

void SplashDeathView::SetUpgradeOxygenHint(const std::string& text) {
  if (upgradeOxygenHintText) upgradeOxygenHintText->SetText(text);
}

// The state is stored even when no graphic is assigned, so highlighted() still answers correctly.
void SplashDeathView::SetUpgradeOxygenHighlighted(bool on) {
  highlighted_ = on;
  if (upgradeOxygenHighlightTarget) upgradeOxygenHighlightTarget->SetColor(on ? upgradeOxygenHighlightedColor : upgradeOxygenNormalColor);
}

void SplashDeathView::UpdateUpgradeOxygenAffordability() {
  PlayerInfo* profile = Screens::Profile();
  EquipmentSystem* es = EquipmentSystem::Instance();
  // The hint belongs only to a death by lack of oxygen after the tutorial. The order of the tests
  // matters: the profile pointer must be checked before TutorialCompleted is called on it.
  const bool ready = equipViewType == EquipViewTypes::SplashOxygenRanOut && profile && es && es->loaderEquipment &&
                     GameManager::Instance() && Screens::Params() && profile->TutorialCompleted();
  if (!ready) {
    SetUpgradeOxygenHint("");
    SetUpgradeOxygenHighlighted(false);
    return;
  }
  const auto rec = ShopRecommendationResolver::Resolve(ShopOpenContext::OpenReason::DeathOxygen, Screens::Catalogue(),
                                                       Screens::PlayerItems(), Screens::DiverParam(EquipmentParams::oxygen));
  // Only a recommendation with a positive price in gold is compared with the player's gold; any
  // other result falls through to the plain state below.
  if (rec.passport && rec.priceAmount > 0 && rec.priceCurrency == ShopRecommendationResolver::PriceCurrency::Gold) {
    // With a price of 300 and 220 gold, the hint names the missing 80 and the button stays plain.
    // With 300 gold or more nothing is missing, so the hint is cleared and the button is
    // highlighted.
    const int missing = rec.priceAmount - profile->Gold();
    if (missing > 0) {
      SetUpgradeOxygenHint(LocalizationTextFormatter::Format("SPLASH_NOT_ENOUGH_GOLD", {{"amount", std::to_string(missing)}}));
      SetUpgradeOxygenHighlighted(false);
    } else {
      SetUpgradeOxygenHint("");
      SetUpgradeOxygenHighlighted(true);
    }
    return;
  }
  SetUpgradeOxygenHint("");
  SetUpgradeOxygenHighlighted(false);
}

// Looks in the cache, then in the game manager, and searches the scene last. A cycle found by the
// search is also stored in the manager if its slot is empty, so later lookups there find it. A
// failed lookup is not final: an empty cache makes the next call search again.
LevelCycle* SplashDeathView::GetLevelCycle() {
  if (cachedLevelCycle) return cachedLevelCycle.get();
  GameManager* gm = GameManager::Instance();
  LevelCycle* cycle = gm ? gm->LevelCycle.get() : nullptr;
  if (!cycle) {
    cycle = FindObjectOfType<LevelCycle>();
    if (cycle && gm && !gm->LevelCycle) gm->LevelCycle = cycle;
  }
  cachedLevelCycle = cycle;
  return cycle;
}

void SplashDeathView::OnRetryClicked() {
  Screens::Sound(SoundsTitles::clickSilent);
  Screens::Report("SPLASH_CTA_HUNT_CLICK", "death_type", DeathType());
  if (LevelCycle* cycle = GetLevelCycle()) cycle->RetryCurrentLocation();
  else Close();
}

void SplashDeathView::OnUpgradeOxygenClicked() {
  Screens::Sound(SoundsTitles::clickSilent);
  Screens::Report("SPLASH_CTA_O2_CLICK", "death_type", DeathType());
  // The reason is set before the cycle is asked for the next step, so a shop opened by that call
  // can already read it. For an oxygen death it is the same reason that the affordability hint was
  // resolved with.
  ShopOpenContext::Set(equipViewType == EquipViewTypes::SplashOxygenRanOut ? ShopOpenContext::OpenReason::DeathOxygen
                                                                          : ShopOpenContext::OpenReason::DeathKilled);
  LevelCycle* cycle = GetLevelCycle();
  if (!cycle || !cycle->TryOpenNextStepFromEntryView(equipViewType)) Close();
}

// With no registry, or when the registry does not count this view as open, only the content is
// switched off.
void SplashDeathView::Close() {
  // Through the view registry, so the game is no longer paused behind a splash it forgot.
  if (uiView && uiView->IsOpen(equipViewType)) uiView->HideView(equipViewType);
  else Hide();
}
