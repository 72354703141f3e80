#pragma once
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"
#include "game/diver/DiverWorld.h"
#include "game/shell/views/EquipViewTypes.h"

/// The views shown one after another after the death that brings the cycle counter to
/// `cycleNumber`.
struct LevelCycleFlow {
  int cycleNumber = 0;
  std::vector<EquipViewTypes> stepSequence;
};

/// The play loop: starts a dive in a lake, ends it when the diver dies, decides whether the lake
/// has just been won, pays the first lake's milestones, and then leads the player through the
/// views set for that cycle until the next dive.
class LevelCycle : public Component {
 public:
  using StepQueue = std::deque<EquipViewTypes>;

  /// The flows of individual cycles; a later record for the same cycle replaces an earlier one.
  std::vector<LevelCycleFlow> flows;
  /// The steps of the running flow not yet shown; none when no flow runs.
  std::optional<StepQueue> currentFlowQueue;
  /// The flow of every cycle without a record in `flows`.
  std::vector<EquipViewTypes> defaultFlow;
  std::map<int, StepQueue> flowMap;
  StepQueue defaultFlowQueue;
  /// The last dive completed its lake for the first time: the running flow ends on the map.
  bool showMap = false;
  /// True when a dive starts, false when it ends.
  static inline Event<bool>& onHunting = DiverWorldEvents::onHunting;
  /// The location id of every dive that starts.
  static inline Event<int> onLocationStarted;
  /// The cycle number `currentFlowQueue` was built for.
  int currentCycle = 0;
  /// While set, a view that closes requests no step.
  bool suppressViewCloseStep = false;
  /// Game time of the last accepted step request.
  float lastCallTime = -std::numeric_limits<float>::infinity();
  /// The least time between two accepted step requests.
  static constexpr float cooldown = 0.5f;
  /// The view whose close advances the flow.
  std::optional<EquipViewTypes> expectedClosedViewForFlowProgress;
  std::optional<std::string> _pendingLocationMilestoneMessageKey;
  int _pendingLocationMilestone = 0;
  int _pendingLocationMilestoneRewardGold = 0;

  /// Starts a dive in the lake.
  void GoHunting(int locationId);
  /// A lake chosen on the map.
  void OpenLocation(const PassportPtr& passport);
  /// The death splash's retry: the same lake again, without advancing the flow.
  void RetryCurrentLocation();
  /// The death splash's upgrade button: the flow's first view replaces the splash at once. False
  /// when nothing was opened.
  bool TryOpenNextStepFromEntryView(EquipViewTypes entryViewType);
  /// A view asks for the next step; ignored before the first death.
  void FireNextStep(EquipViewTypes type);
  void OnSimpleViewOpenedType(EquipViewTypes type, bool isOpen);
  /// The drowning sequence ended.
  void PlayerDeath();
  /// A predator killed the diver.
  void PlayerKilled();
  /// Ends the dive.
  void PlayerDeath(bool isKilled);
  void OnUpperWaterChanged(bool isUpperWater);
  void StartUnderwaterLoop();
  void StopUnderwaterLoop();
  void SyncUnderwaterLoopState();
  void TryStartNextStep(EquipViewTypes type);
  Routine NextStepDelay(EquipViewTypes type);
  /// The victory test and the milestones of the first lake.
  void doShowMap();
  void PrepareLocation0Milestones(int killedUniqueTypes, int totalUniqueTypes);
  bool TryPrepareMilestoneOnce(int milestone, int killedUniqueTypes, int totalUniqueTypes);
  void TryShowPendingLocationMilestone();

  static bool IsEntryView(EquipViewTypes type);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  /// Builds the stored queues; a flow that does not end with the shop would leave the player
  /// without a next dive, so it is refused.
  void BuildFlows();
  /// A fresh copy of the stored flow of `currentCycle`, with no view expected yet.
  void RebuildQueueIfStale();
  SubscriptionSet subs_;
  /// This dive's end has been handled: a second death event before the next dive is ignored.
  bool deathHandled_ = false;
};
