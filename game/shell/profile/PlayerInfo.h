#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "game/shell/profile/PlayerInfoSave.h"

/// An insertion-ordered map, as the profile's dictionary views keep their entries in list order.
template <class K, class V>
class OrderedDict {
 public:
  using Entry = std::pair<K, V>;
  V& operator[](const K& key) {
    for (auto& e : entries_)
      if (e.first == key) return e.second;
    entries_.emplace_back(key, V{});
    return entries_.back().second;
  }
  bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
  const V* Find(const K& key) const {
    for (const auto& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  bool TryGetValue(const K& key, V& out) const {
    if (const V* v = Find(key)) {
      out = *v;
      return true;
    }
    return false;
  }
  void Remove(const K& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->first == key) {
        entries_.erase(it);
        return;
      }
  }
  void Clear() { entries_.clear(); }
  int Count() const { return static_cast<int>(entries_.size()); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

/// The live player profile: typed properties over one saved record. Every change is announced
/// through OnDataChanged (the platform layer then saves the whole record), once the profile is loaded.
class PlayerInfo {
 public:
  PlayerInfo();

  PlayerInfoSave playerInfoSave;
  /// The 16 experience thresholds of the user level.
  const std::vector<float>& levelRange() const { return levelRange_; }
  bool isInit = false;

  static inline Event<> OnMoneyChanged;
  static inline Event<> OnExperienceChanged;
  static inline Event<> OnDataChanged;
  /// Run-time counters of the rewarded-coins offer; not saved.
  static inline float RewardedDelay = 0;
  static inline float RewardedCnt = 0;

  int Gold() const { return playerInfoSave.Gold; }
  void SetGold(int v);
  int Gems() const { return playerInfoSave.Gems; }
  void SetGems(int v);
  int Pearls() const { return playerInfoSave.Pearls; }
  void SetPearls(int v);
  int Experience() const { return playerInfoSave.Experience; }
  void SetExperience(int v);

  const std::string& PlayerName() const { return playerInfoSave.playerName; }
  void SetPlayerName(std::string v) { Store(playerInfoSave.playerName, std::move(v)); }
  IslandSteps IslandStep() const { return playerInfoSave.islandStep; }
  void SetIslandStep(IslandSteps v) { Store(playerInfoSave.islandStep, v); }

#define LD_INT_PROPERTY(name) \
  int name() const { return playerInfoSave.name; } \
  void Set##name(int v) { Store(playerInfoSave.name, v); }
  LD_INT_PROPERTY(SessionCount)
  LD_INT_PROPERTY(Lake)
  LD_INT_PROPERTY(Graphics)
  LD_INT_PROPERTY(CurrentLevelCycle)
  LD_INT_PROPERTY(FishesKilled)
  LD_INT_PROPERTY(DeathCount)
  LD_INT_PROPERTY(WinCount)
  LD_INT_PROPERTY(LoseCount)
  LD_INT_PROPERTY(victoryCnt)
  LD_INT_PROPERTY(spinCnt)
  LD_INT_PROPERTY(msgFishToFar)
  LD_INT_PROPERTY(ads)
  LD_INT_PROPERTY(SkipAds)
  LD_INT_PROPERTY(FAnalyticsCnt)
  LD_INT_PROPERTY(SourceLocation)
  LD_INT_PROPERTY(LastCompleteLevel)
  LD_INT_PROPERTY(Crystals)
  LD_INT_PROPERTY(RewardedBannerCnt)
#undef LD_INT_PROPERTY

#define LD_BOOL_PROPERTY(name) \
  bool name() const { return playerInfoSave.name; } \
  void Set##name(bool v) { Store(playerInfoSave.name, v); }
  LD_BOOL_PROPERTY(SFX)
  LD_BOOL_PROPERTY(isNotFirstStart)
  LD_BOOL_PROPERTY(isCameraDiscoverShown)
  LD_BOOL_PROPERTY(FadeTutorial)
  LD_BOOL_PROPERTY(TutorialCompleted)
  LD_BOOL_PROPERTY(FreeOxygenUpgradeGranted)
  LD_BOOL_PROPERTY(RenewPassStruct)
  LD_BOOL_PROPERTY(isPickUpLoaded)
  LD_BOOL_PROPERTY(isHelpArmFightPressed)
#undef LD_BOOL_PROPERTY

#define LD_TEXT_PROPERTY(name) \
  const std::string& name() const { return playerInfoSave.name; } \
  void Set##name(std::string v) { Store(playerInfoSave.name, std::move(v)); }
  LD_TEXT_PROPERTY(PlayersRating)
  LD_TEXT_PROPERTY(PlayersData)
  LD_TEXT_PROPERTY(TutorialStepCurrent)
#undef LD_TEXT_PROPERTY

  /// The end of the ad-free period. A text that does not read as a date gives now minus 1 s,
  /// which is then kept in the record (saved with the next change).
  DateTime NoAdsDateTime();
  void SetNoAdsDateTime(const DateTime& v);

  // Lists returned as stored, absent included.
  const OptList<LevelData>& LevelsData() const { return playerInfoSave.LevelsData; }
  void SetLevelsData(OptList<LevelData> v) { Store(playerInfoSave.LevelsData, std::move(v)); }
  const OptList<EquipmentPassSerr>& EquipmentPassSerrs() const { return playerInfoSave.EquipmentPassSerrs; }
  void SetEquipmentPassSerrs(OptList<EquipmentPassSerr> v) { Store(playerInfoSave.EquipmentPassSerrs, std::move(v)); }
  const OptList<SceneNames>& PickUpList() const { return playerInfoSave.PickUpList; }
  void SetPickUpList(OptList<SceneNames> v) { Store(playerInfoSave.PickUpList, std::move(v)); }

  // Lists created empty (without an event) when absent.
  std::vector<std::string>& TutorialStepsList();
  void SetTutorialStepsList(std::vector<std::string> v) { Store(playerInfoSave.TutorialStepsList, OptList<std::string>(std::move(v))); }
  std::vector<TutorialStepCount>& TutorialStepsCount();
  void SetTutorialStepsCount(std::vector<TutorialStepCount> v) {
    Store(playerInfoSave.TutorialStepsCount, OptList<TutorialStepCount>(std::move(v)));
  }
  std::vector<LocationMoney>& LocationMonies();
  void SetLocationMonies(std::vector<LocationMoney> v) { Store(playerInfoSave.LocationMonies, OptList<LocationMoney>(std::move(v))); }
  std::vector<int>& isVictoryShown();
  void SetisVictoryShown(std::vector<int> v) { Store(playerInfoSave.isVictoryShown, OptList<int>(std::move(v))); }
  std::vector<std::string>& LocationMilestonesClaimed();
  void SetLocationMilestonesClaimed(std::vector<std::string> v) {
    Store(playerInfoSave.LocationMilestonesClaimed, OptList<std::string>(std::move(v)));
  }

  // Dictionary views: one cached dictionary each, refilled from the record on every read; a change
  // is kept only when the dictionary is written back.
  OrderedDict<EquipmentParams, int>& ParamLevel();
  void SetParamLevel(const OrderedDict<EquipmentParams, int>& d);
  OrderedDict<EquipmentType, int>& FishesKilledType();
  void SetFishesKilledType(const OrderedDict<EquipmentType, int>& d);
  OrderedDict<EquipmentType, int>& SpeargunLevel();
  void SetSpeargunLevel(const OrderedDict<EquipmentType, int>& d);
  OrderedDict<EquipmentType, int>& BuyProduct();
  void SetBuyProduct(const OrderedDict<EquipmentType, int>& d);

  int UserLevel() const;
  void DetectUserLevelByExp(int exp, int& level, float& expLevelGot, float& currLevelExpTotal) const;

  void SubmitOnDataChangedEvent();
  void SubmitOnMoneyChangedEvent();
  void SubmitOnExpChangedEvent();
  void onInit() { isInit = true; }

  static std::string BuildLocationMilestoneKey(int lakeId, int milestone);
  bool IsLocationMilestoneClaimed(int lakeId, int milestone);
  void ClaimLocationMilestone(int lakeId, int milestone);

  /// The parameters sent with every analytics event, in a fixed order.
  const OrderedDict<std::string, int>& GetPlayerParameters();

  /// An indented JSON text of the profile's record, and back; not the save format.
  std::string ToJson() const;
  static PlayerInfo FromJson(const std::string& text);

 private:
  template <class T>
  void Store(T& field, T value) {
    field = std::move(value);
    SubmitOnDataChangedEvent();
  }
  void StoreMoney(int& field, int value);

  std::vector<float> levelRange_;
  OrderedDict<EquipmentParams, int> tmpDict_;
  OrderedDict<EquipmentType, int> tmpDictFishesKilled_;
  OrderedDict<EquipmentType, int> tmpDictSpeargun_;
  OrderedDict<EquipmentType, int> tmpDictBuyProduct_;
  OrderedDict<std::string, int> PlayersParams_;
};
