/*
 * Drives the loop from a dive to the island and back. A death raises the cycle number, opens an
 * entry view and takes the lake down. Each close of the awaited view then takes the next view from
 * a queue chosen by cycle number, and once the queue is empty, closing the shop starts a new dive,
 * unless a finished lake leads to the map first. View closes, next-step requests and diver events
 * arrive through subscriptions held while the component is enabled, and the queue, the awaited
 * view and the suppress flag together decide which of them count.
 */
#include "game/world/LevelCycle.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/shell/ads/AdsManager.h"
#include "game/shell/analytics/FAnalytics.h"
#include "game/shell/audio/SoundManager.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/localization/LocalizationManager.h"
#include "game/shell/platform/PlatformSDKs.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/views/UIView.h"
#include "game/world/Level.h"
#include "game/world/ShopOpenContext.h"
#include "game/world/WorldServices.h"

namespace {

PlayerInfo* Profile() {
  auto* sdk = PlatformSDKs::Instance();
  return sdk ? sdk->playerInfo() : nullptr;
}

UIView* Views() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->UiView.get() : nullptr;
}

bool Hunting() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->onHunting;
}

void Report(std::string_view name, std::string_view param, int value) {
  if (FAnalytics* a = FAnalytics::Instance()) a->LogEvent(name, param, std::int32_t{value});
}

std::string Localized(std::string_view key) {
  LocalizationManager* l = LocalizationManager::Instance();
  return l ? l->GetLocalizedValue(key) : std::string();
}

/// A float parameter of a record, or none when the record does not carry it.
std::optional<float> Param(const EquipmentPassport& p, EquipmentParams key) {
  const auto params = p.floatParams();
  auto it = params.find(key);
  if (it == params.end()) return std::nullopt;
  // The value is copied out because the map is a local and the iterator ends with it.
  return it->second;
}

void Call(const std::function<void()>& f) {
  if (f) f();
}

}  // namespace

// The views a death can open. While no particular view is awaited, only the close of one of these
// starts a flow.
bool LevelCycle::IsEntryView(EquipViewTypes type) {
  return type == EquipViewTypes::Victory || type == EquipViewTypes::SplashOxygenRanOut ||
         type == EquipViewTypes::SplashYouWereKilled;
}

void LevelCycle::OnEnable() {
  subs_ += UIView::onSimpleViewOpenedType.Subscribe(
      [this](EquipViewTypes type, bool isOpen) { OnSimpleViewOpenedType(type, isOpen); });
  for (Event<EquipViewTypes>* e : {&WorldScreenEvents::PreloaderFireNextStep, &WorldScreenEvents::FishingPondFireNextStep,
                                   &WorldScreenEvents::UpgradeFireNextStep, &WorldScreenEvents::QuestFireNextStep})
    subs_ += e->Subscribe([this](EquipViewTypes type) { FireNextStep(type); });
  subs_ += WorldScreenEvents::OpenLocation.Subscribe([this](const PassportPtr& p) { OpenLocation(p); });
  if (const auto& subscribe = WorldServices::Current().subscribeDiverEvents) {
    WorldServices::DiverEventHandlers handlers;
    handlers.playerDeath = [this] { PlayerDeath(); };
    handlers.playerKilled = [this] { PlayerKilled(); };
    handlers.upperWaterChanged = [this](bool upper) { OnUpperWaterChanged(upper); };
    // The service is handed subs_ itself, so what it adds there is released with the other
    // subscriptions in OnDisable.
    subscribe(subs_, handlers);
  }
}

void LevelCycle::OnDisable() { subs_.Reset(); }

void LevelCycle::Start() {
  BuildFlows();
  SyncUnderwaterLoopState();
}

// Accepts only flows that end with the shop, because NextStepDelay starts a dive only when the
// shop closes; a flow with another ending would run out of steps and leave the player on the
// island.
void LevelCycle::BuildFlows() {
  auto endsWithShop = [](const std::vector<EquipViewTypes>& steps) {
    return !steps.empty() && steps.back() == EquipViewTypes::Shop;
  };
  for (const LevelCycleFlow& flow : flows) {
    if (!endsWithShop(flow.stepSequence)) {
      Debug::LogWarning("The flow of cycle " + std::to_string(flow.cycleNumber) +
                        " does not end with the shop and is not used");
      continue;
    }
    // A later flow for the same cycle number replaces an earlier one. These queues are templates:
    // each run works on a copy, so taking steps does not use them up.
    flowMap[flow.cycleNumber] = StepQueue(flow.stepSequence.begin(), flow.stepSequence.end());
  }
  if (endsWithShop(defaultFlow)) {
    defaultFlowQueue = StepQueue(defaultFlow.begin(), defaultFlow.end());
  } else {
    Debug::LogWarning("The default flow does not end with the shop; the shop alone is used instead");
    defaultFlowQueue = StepQueue{EquipViewTypes::Shop};
  }
}

// Loads the lake first, then clears what the last death left behind, and only then marks the game
// as hunting. From that moment NextStepDelay ignores view closes that are still on their way.
void LevelCycle::GoHunting(int locationId) {
  ShopOpenContext::Clear();
  GameManager* gm = GameManager::Instance();
  if (gm && gm->Level) gm->Level->LoadLevel(locationId);
  Call(WorldServices::Current().resetUpTimeWater);
  PlayerInfo* info = Profile();
  const int cycle = info ? info->CurrentLevelCycle() : 0;
  // The cycle number grows by one with each death, so dives at cycles 0 and 1 start without an
  // advert and the first one can come at cycle 2.
  if (cycle > 1 && PlatformSDKs::currentPlatform != CurrentPlatform::Yandex) {
    if (AdsManager* ads = AdsManager::instance(); ads && ads->isInterstitialReady()) ads->ShowInterstitial(false);
  }
  Report("GO_HUNTING", "count", cycle);
  // A new dive ends whatever the last death started: a victory flow left before the map would
  // otherwise show the victory again at the next ordinary death.
  showMap = false;
  currentFlowQueue.reset();
  expectedClosedViewForFlowProgress.reset();
  deathHandled_ = false;
  if (gm) gm->onHunting = true;
  StartUnderwaterLoop();
  onHunting.Invoke(true);
  onLocationStarted.Invoke(locationId);
}

void LevelCycle::OpenLocation(const PassportPtr& passport) {
  // A missing passport, or one without a location id, leads to lake 0.
  int id = 0;
  if (passport)
    if (auto v = Param(*passport, EquipmentParams::locationId)) id = static_cast<int>(*v);
  GoHunting(id);
}

void LevelCycle::RetryCurrentLocation() {
  // HideAllView raises a close event for every open view. Without the flag those closes would be
  // taken for steps of the flow.
  suppressViewCloseStep = true;
  if (UIView* views = Views()) views->HideAllView();
  currentFlowQueue.reset();
  suppressViewCloseStep = false;
  expectedClosedViewForFlowProgress.reset();
  PlayerInfo* info = Profile();
  GoHunting(info ? info->Lake() : 0);
}

// Takes a fresh copy of the flow when the cycle number has changed or no queue is held. A queue
// that exists but is empty is not stale: empty means that the last step has been opened, and
// refilling it would start the flow over.
void LevelCycle::RebuildQueueIfStale() {
  PlayerInfo* info = Profile();
  const int cycle = info ? info->CurrentLevelCycle() : 0;
  if (currentCycle == cycle && currentFlowQueue) return;
  currentCycle = cycle;
  auto it = flowMap.find(currentCycle);
  currentFlowQueue = it != flowMap.end() ? it->second : defaultFlowQueue;
  expectedClosedViewForFlowProgress.reset();
}

// Lets an entry view go straight to the next step without the delay. True means the entry view was
// hidden and the next view requested; false means nothing was opened, because there is no view
// registry, a dive is on, the type is not an entry view or no step is left.
bool LevelCycle::TryOpenNextStepFromEntryView(EquipViewTypes entryViewType) {
  UIView* views = Views();
  if (!views || Hunting()) return false;
  RebuildQueueIfStale();
  if (!IsEntryView(entryViewType) || currentFlowQueue->empty()) return false;
  const EquipViewTypes next = currentFlowQueue->front();
  currentFlowQueue->pop_front();
  expectedClosedViewForFlowProgress = next;
  // The step for this close has already been taken from the queue above, so the close event raised
  // by HideView must not be handled as another one.
  suppressViewCloseStep = true;
  views->HideView(entryViewType);
  suppressViewCloseStep = false;
  views->ShowView(next);
  return true;
}

void LevelCycle::FireNextStep(EquipViewTypes type) {
  PlayerInfo* info = Profile();
  // Cycle 0 means no death has been counted yet, so there is no flow to move on.
  if (!info || info->CurrentLevelCycle() == 0) return;
  TryStartNextStep(type);
}

void LevelCycle::OnSimpleViewOpenedType(EquipViewTypes type, bool isOpen) {
  if (!isOpen && !suppressViewCloseStep) TryStartNextStep(type);
}

void LevelCycle::PlayerDeath() { PlayerDeath(false); }
void LevelCycle::PlayerKilled() { PlayerDeath(true); }

void LevelCycle::PlayerDeath(bool isKilled) {
  // A predator's bite and the drowning that follows can both report the same death; counting it
  // twice would skip a whole flow.
  if (deathHandled_) return;
  deathHandled_ = true;
  PlayerInfo* info = Profile();
  // Raised before any view opens, so the first close after this death finds a changed cycle number
  // and picks the flow that belongs to it.
  if (info) info->SetCurrentLevelCycle(info->CurrentLevelCycle() + 1);
  Report("GO_ISLAND", "count", info ? info->CurrentLevelCycle() : 0);
  // Has to run before the shop context and the view are chosen, since both depend on showMap: a
  // finished lake gives Victory and no death reason, otherwise the cause of death decides.
  doShowMap();
  ShopOpenContext::Set(showMap    ? ShopOpenContext::OpenReason::None
                       : isKilled ? ShopOpenContext::OpenReason::DeathKilled
                                  : ShopOpenContext::OpenReason::DeathOxygen);
  if (UIView* views = Views()) {
    views->ShowView(showMap    ? EquipViewTypes::Victory
                    : isKilled ? EquipViewTypes::SplashYouWereKilled
                               : EquipViewTypes::SplashOxygenRanOut);
  }
  // Comes after ShowView because ShowView clears the popup queue; a popup added earlier would be
  // dropped.
  TryShowPendingLocationMilestone();
  GameManager* gm = GameManager::Instance();
  if (gm && gm->Level) gm->Level->UnloadLevel();
  if (SoundManager* sm = SoundManager::Instance()) sm->PlayIslandMusic();
  StopUnderwaterLoop();
  onHunting.Invoke(false);
  // Cleared after the event, so during it the game manager still says hunting and a listener has
  // to go by the event's argument.
  if (gm) gm->onHunting = false;
}

void LevelCycle::OnUpperWaterChanged(bool isUpperWater) {
  if (isUpperWater) {
    StopUnderwaterLoop();
  } else {
    StartUnderwaterLoop();
  }
}

void LevelCycle::StartUnderwaterLoop() {
  if (GameManager::Instance()) Call(WorldServices::Current().startUnderwaterLoop);
}

void LevelCycle::StopUnderwaterLoop() {
  if (GameManager::Instance()) Call(WorldServices::Current().stopUnderwaterLoop);
}

// Brings the loop into line with the state at start, when no change of water level may have been
// reported yet.
void LevelCycle::SyncUnderwaterLoopState() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  if (gm->isUpperWater) {
    StopUnderwaterLoop();
  } else {
    StartUnderwaterLoop();
  }
}

void LevelCycle::TryStartNextStep(EquipViewTypes type) {
  // The close of the view the flow waits for (or of the entry view that starts it) always counts:
  // dropping it would leave the player with no view open and no dive. The cooldown only folds
  // the other reports of one moment.
  const bool expected = expectedClosedViewForFlowProgress ? *expectedClosedViewForFlowProgress == type
                                                          : IsEntryView(type);
  const float now = Time::time();
  if (!expected && now - lastCallTime < cooldown) return;
  // Only accepted reports move the timer, so a run of rejected ones cannot stretch the cooldown.
  lastCallTime = now;
  StartRoutine(NextStepDelay(type));
}

Routine LevelCycle::NextStepDelay(EquipViewTypes type) {
  if (Hunting()) co_return;
  co_await EndOfFrame();
  // A dive may have started in this frame (the flow's own end hides every view first).
  if (Hunting()) co_return;
  // For a flow of Upgrade and Shop, closing the splash opens Upgrade, closing Upgrade opens Shop
  // and empties the queue, and closing Shop passes this block and starts the dive.
  RebuildQueueIfStale();
  StepQueue& queue = *currentFlowQueue;
  if (!queue.empty()) {
    // Asked again after the wait, because two reports of one close can both get this far. The
    // first one makes the next view the awaited one, so the second no longer matches and stops
    // here.
    const bool advances = expectedClosedViewForFlowProgress ? *expectedClosedViewForFlowProgress == type
                                                            : IsEntryView(type);
    if (!advances) co_return;
    const EquipViewTypes next = queue.front();
    queue.pop_front();
    expectedClosedViewForFlowProgress = next;
    if (UIView* views = Views()) views->ShowView(next);
    co_return;
  }
  // With the queue empty the last opened view is still awaited, so the close of a different view
  // ends nothing.
  if (expectedClosedViewForFlowProgress && *expectedClosedViewForFlowProgress != type) co_return;
  // The map of a finished lake comes after the whole flow, in place of the automatic dive.
  if (showMap) {
    expectedClosedViewForFlowProgress.reset();
    if (UIView* views = Views()) views->ShowView(EquipViewTypes::Lakes);
    showMap = false;
    // The next check takes a full flow again, which only an entry view can start, so closing the
    // map opens no further step by itself.
    currentFlowQueue.reset();
    co_return;
  }
  if (type != EquipViewTypes::Shop) co_return;
  expectedClosedViewForFlowProgress.reset();
  if (UIView* views = Views()) views->HideAllView();
  PlayerInfo* info = Profile();
  GoHunting(info ? info->Lake() : 0);
  currentFlowQueue.reset();
}

// Decides whether the current lake is finished. It counts kinds of fish, not catches: the roster
// is the set of types whose records name this lake, and the lake is finished when the profile
// lists every one of them as killed. Finishing marks the victory as shown, may raise the
// experience, and sets showMap.
void LevelCycle::doShowMap() {
  PlayerInfo* info = Profile();
  EquipmentSystem* es = EquipmentSystem::Instance();
  if (!info || !es || !es->loaderEquipment) return;
  const int lake = info->Lake();
  std::set<EquipmentType> kinds;
  for (const PassportPtr& p : es->loaderEquipment->eqRes) {
    if (!p || p->equipmentCategory != EquipmentCategory::Fishes) continue;
    // A fish record without its lake or ring cannot belong to any lake's roster.
    const auto location = Param(*p, EquipmentParams::locationId);
    if (!location || !Param(*p, EquipmentParams::radiusId)) continue;
    if (*location == static_cast<float>(lake)) kinds.insert(p->equipmentType);
  }
  const int totalUniqueTypes = static_cast<int>(kinds.size());
  int killedUniqueTypes = 0;
  auto& killed = info->FishesKilledType();
  for (EquipmentType t : kinds)
    if (killed.ContainsKey(t)) ++killedUniqueTypes;

  // Placed before the early return below, so milestones are also paid on deaths that do not finish
  // the lake.
  PrepareLocation0Milestones(killedUniqueTypes, totalUniqueTypes);

  std::vector<int>& shown = info->isVictoryShown();
  const bool alreadyShown = std::find(shown.begin(), shown.end(), lake) != shown.end();
  // An empty roster is ruled out separately, because 0 killed of 0 would pass the comparison as
  // finished.
  if (totalUniqueTypes == 0 || killedUniqueTypes < totalUniqueTypes || alreadyShown) return;
  // The list is a reference into the profile, so a copy is extended and handed to the setter
  // instead of being changed in place.
  std::vector<int> updated = shown;
  updated.push_back(lake);
  info->SetisVictoryShown(std::move(updated));
  const auto& range = info->levelRange();
  const std::size_t index = static_cast<std::size_t>(lake) + 1;
  if (lake >= 0 && index < range.size()) {
    // Lifts the experience just past the threshold stored at lake + 1. For lake 2 that is
    // range[3]: with 500 there and 420 points the player gets 501, while 500 points or more stay
    // as they are.
    if (range[index] > static_cast<float>(info->Experience()))
      info->SetExperience(static_cast<int>(std::floor(range[index])) + 1);
  } else {
    Debug::LogWarning("Lake " + std::to_string(lake) + " has no user level to raise the experience to");
  }
  showMap = true;
}

void LevelCycle::PrepareLocation0Milestones(int killedUniqueTypes, int totalUniqueTypes) {
  // Cleared on each death, so a message that could not be shown last time does not turn up later.
  _pendingLocationMilestoneMessageKey.reset();
  _pendingLocationMilestone = 0;
  _pendingLocationMilestoneRewardGold = 0;
  PlayerInfo* info = Profile();
  if (totalUniqueTypes <= 0 || !info || info->Lake() != 0) return;
  // Pays at most one milestone per death. With five kinds killed and nothing claimed, this death
  // pays the milestone of 3 and the next one the milestone of 5.
  if (!TryPrepareMilestoneOnce(3, killedUniqueTypes, totalUniqueTypes))
    TryPrepareMilestoneOnce(5, killedUniqueTypes, totalUniqueTypes);
}

bool LevelCycle::TryPrepareMilestoneOnce(int milestone, int killedUniqueTypes, int totalUniqueTypes) {
  PlayerInfo* info = Profile();
  if (!info || killedUniqueTypes < milestone || totalUniqueTypes < milestone) return false;
  const int lake = info->Lake();
  if (info->IsLocationMilestoneClaimed(lake, milestone)) return false;
  // Claimed in the profile before the gold is added; the check above then keeps the same milestone
  // from paying twice on this lake.
  info->ClaimLocationMilestone(lake, milestone);
  _pendingLocationMilestoneMessageKey = "MILESTONE_PROGRESS_DEFAULT";
  _pendingLocationMilestone = milestone;
  _pendingLocationMilestoneRewardGold = milestone == 3 ? 30 : 50;
  // The gold is paid here. The popup's buttons only report to analytics, so the reward does not
  // depend on which one is pressed, or on the popup being shown at all.
  info->SetGold(info->Gold() + _pendingLocationMilestoneRewardGold);
  if (FAnalytics* a = FAnalytics::Instance()) a->EarnVirtualCurrency("GOLD", _pendingLocationMilestoneRewardGold);
  Report("LOCATION_MILESTONE_REACHED", "milestone", milestone);
  return true;
}

void LevelCycle::TryShowPendingLocationMilestone() {
  if (!_pendingLocationMilestoneMessageKey || _pendingLocationMilestoneMessageKey->empty()) return;
  GameManager* gm = GameManager::Instance();
  // Without a popup manager the pending values stay until the next death clears them.
  if (!gm || !gm->popupManager) return;
  // The buttons capture this copy, because the member is set back to 0 below, before either can be
  // pressed.
  const int milestone = _pendingLocationMilestone;
  PopUpInfo info = PopupManager::Build(PopupType::Congratulation);
  info.AddTitle(Localized("MILESTONE_TITLE_DEFAULT"));
  info.AddBody(LocalizationTextFormatter::Format(*_pendingLocationMilestoneMessageKey,
                                                 {{"current", std::to_string(milestone)}, {"target", "8"}}));
  info.SetExperience(LocalizationTextFormatter::Format(
      "MILESTONE_REWARD_DEFAULT", {{"amount", std::to_string(_pendingLocationMilestoneRewardGold)}}));
  info.SetStarsCount(milestone == 3 ? 1 : 2);
  info.AddButton(Localized("claim"), [milestone] { Report("LOCATION_MILESTONE_CLAIMED", "milestone", milestone); }, true);
  info.AddButton(Localized("next"), [milestone] { Report("LOCATION_MILESTONE_CONTINUE", "milestone", milestone); }, true);
  gm->popupManager->Add(std::move(info));
  _pendingLocationMilestoneMessageKey.reset();
  _pendingLocationMilestone = 0;
  _pendingLocationMilestoneRewardGold = 0;
}
