/*
 * Gives the game typed access to one saved record and announces changes to it. Setters write the
 * field first and raise events afterwards, and the events stay silent until isInit is set. Keyed
 * lists are read through cached dictionaries that are rebuilt from the record, so an edited
 * dictionary has to be passed back to its setter. The user level is not stored but worked out from
 * the experience each time it is asked for.
 */
#include "game/shell/profile/PlayerInfo.h"

#include <algorithm>

namespace {
// Rebuilds the view from the stored list; an absent list gives an empty view. If a key occurs
// twice, the later value wins but the entry keeps the place of the first.
template <class K>
void FillView(OrderedDict<K, int>& view, const OptList<EqTypeSerialized>& list) {
  view.Clear();
  if (!list) return;
  for (const auto& e : *list) view[static_cast<K>(e.paramKey)] = e.paramValue;
}

OptList<EqTypeSerialized> FromView(const OrderedDict<EquipmentType, int>& d) {
  std::vector<EqTypeSerialized> out;
  for (const auto& [k, v] : d) out.push_back(EqTypeSerialized{k, v});
  return out;
}

// The reference leads into the record itself, so an edit made through it takes effect at once but
// raises no event; the matching setter does.
template <class T>
std::vector<T>& EnsureList(OptList<T>& list) {
  if (!list) list.emplace();
  return *list;
}
}  // namespace

PlayerInfo::PlayerInfo()
    : levelRange_{0,       1200,    6000,     12000,    30000,    40000,    100000,   200000,
                  1000000, 2000000, 5000000, 10000000, 5000000, 10000000, 10000000, 10000000} {}

// The field is set before either event, so listeners already read the new amount.
void PlayerInfo::StoreMoney(int& field, int value) {
  field = value;
  SubmitOnDataChangedEvent();
  SubmitOnMoneyChangedEvent();
}

void PlayerInfo::SetGold(int v) { StoreMoney(playerInfoSave.Gold, v); }
void PlayerInfo::SetGems(int v) { StoreMoney(playerInfoSave.Gems, v); }
void PlayerInfo::SetPearls(int v) { StoreMoney(playerInfoSave.Pearls, v); }

void PlayerInfo::SetExperience(int v) {
  playerInfoSave.Experience = v;
  SubmitOnExpChangedEvent();
  SubmitOnDataChangedEvent();
}

DateTime PlayerInfo::NoAdsDateTime() {
  if (auto parsed = DateTime::Parse(playerInfoSave.NoAdsDateTime)) return *parsed;
  const DateTime fallback = DateTime::Now().AddSeconds(-1);
  // Written directly, not through Store, so this read raises no event.
  playerInfoSave.NoAdsDateTime = fallback.ToInvariantString();
  return fallback;
}

void PlayerInfo::SetNoAdsDateTime(const DateTime& v) { Store(playerInfoSave.NoAdsDateTime, v.ToInvariantString()); }

std::vector<std::string>& PlayerInfo::TutorialStepsList() { return EnsureList(playerInfoSave.TutorialStepsList); }
std::vector<TutorialStepCount>& PlayerInfo::TutorialStepsCount() { return EnsureList(playerInfoSave.TutorialStepsCount); }
std::vector<LocationMoney>& PlayerInfo::LocationMonies() { return EnsureList(playerInfoSave.LocationMonies); }
std::vector<int>& PlayerInfo::isVictoryShown() { return EnsureList(playerInfoSave.isVictoryShown); }
std::vector<std::string>& PlayerInfo::LocationMilestonesClaimed() {
  return EnsureList(playerInfoSave.LocationMilestonesClaimed);
}

// The returned reference is to the shared cache, and the next call clears and refills it,
// discarding edits that were not written back.
OrderedDict<EquipmentParams, int>& PlayerInfo::ParamLevel() {
  tmpDict_.Clear();
  if (playerInfoSave.PlayersUpgrades)
    for (const auto& e : *playerInfoSave.PlayersUpgrades) tmpDict_[e.paramKey] = e.paramValue;
  return tmpDict_;
}

void PlayerInfo::SetParamLevel(const OrderedDict<EquipmentParams, int>& d) {
  std::vector<PlayersUpgrades> out;
  for (const auto& [k, v] : d) out.push_back(PlayersUpgrades{k, v});
  Store(playerInfoSave.PlayersUpgrades, OptList<PlayersUpgrades>(std::move(out)));
}

OrderedDict<EquipmentType, int>& PlayerInfo::FishesKilledType() {
  FillView(tmpDictFishesKilled_, playerInfoSave.FishesKilledType);
  return tmpDictFishesKilled_;
}
void PlayerInfo::SetFishesKilledType(const OrderedDict<EquipmentType, int>& d) {
  Store(playerInfoSave.FishesKilledType, FromView(d));
}
OrderedDict<EquipmentType, int>& PlayerInfo::SpeargunLevel() {
  FillView(tmpDictSpeargun_, playerInfoSave.SpeargunLevel);
  return tmpDictSpeargun_;
}
void PlayerInfo::SetSpeargunLevel(const OrderedDict<EquipmentType, int>& d) { Store(playerInfoSave.SpeargunLevel, FromView(d)); }
OrderedDict<EquipmentType, int>& PlayerInfo::BuyProduct() {
  FillView(tmpDictBuyProduct_, playerInfoSave.BuyProduct);
  return tmpDictBuyProduct_;
}
void PlayerInfo::SetBuyProduct(const OrderedDict<EquipmentType, int>& d) { Store(playerInfoSave.BuyProduct, FromView(d)); }

// The level is the index of the first threshold strictly above the experience. For 1500 that is
// 6000 at index 2, so level is 2, expLevelGot is 1500 - 1200 = 300 and currLevelExpTotal is 6000 -
// 1500 = 4500, the amount still missing. Exactly 1200 also gives level 2, with 0 gained; 0 gives
// level 1.
void PlayerInfo::DetectUserLevelByExp(int exp, int& level, float& expLevelGot, float& currLevelExpTotal) const {
  const auto& r = levelRange_;
  const float e = static_cast<float>(exp);
  level = static_cast<int>(r.size()) - 1;
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r[i] > e) {
      level = static_cast<int>(i);
      break;
    }
  }
  // A damaged record may hold a negative value, which lies below the first threshold.
  const float levelStart = level > 0 ? r[static_cast<std::size_t>(level - 1)] : 0.0f;
  expLevelGot = e - levelStart;
  currLevelExpTotal = r[static_cast<std::size_t>(level)] - e;
}

int PlayerInfo::UserLevel() const {
  int level;
  float got, total;
  DetectUserLevelByExp(playerInfoSave.Experience, level, got, total);
  return level;
}

void PlayerInfo::SubmitOnDataChangedEvent() {
  // Values set before onInit() therefore change the record without notifying listeners.
  if (isInit) OnDataChanged.Invoke();
}
void PlayerInfo::SubmitOnMoneyChangedEvent() {
  if (isInit) OnMoneyChanged.Invoke();
}
void PlayerInfo::SubmitOnExpChangedEvent() {
  if (isInit) OnExperienceChanged.Invoke();
}

// The colon keeps pairs apart: lake 1 with milestone 23 gives "1:23", lake 12 with milestone 3
// gives "12:3".
std::string PlayerInfo::BuildLocationMilestoneKey(int lakeId, int milestone) {
  return std::to_string(lakeId) + ":" + std::to_string(milestone);
}

bool PlayerInfo::IsLocationMilestoneClaimed(int lakeId, int milestone) {
  const auto& list = LocationMilestonesClaimed();
  return std::find(list.begin(), list.end(), BuildLocationMilestoneKey(lakeId, milestone)) != list.end();
}

void PlayerInfo::ClaimLocationMilestone(int lakeId, int milestone) {
  if (IsLocationMilestoneClaimed(lakeId, milestone)) return;
  // This is a copy, since auto drops the reference; the setter below puts it in the record and
  // raises the change event.
  auto list = LocationMilestonesClaimed();
  list.push_back(BuildLocationMilestoneKey(lakeId, milestone));
  SetLocationMilestonesClaimed(std::move(list));
}

const OrderedDict<std::string, int>& PlayerInfo::GetPlayerParameters() {
  auto& p = PlayersParams_;
  const auto& s = playerInfoSave;
  p.Clear();
  p["FishesKilled"] = s.FishesKilled;
  p["UserLevel"] = UserLevel();
  p["Gold"] = s.Gold;
  p["Gems"] = s.Gems;
  p["Pearls"] = s.Pearls;
  p["Experience"] = s.Experience;
  p["CurrentLevelCycle"] = s.CurrentLevelCycle;
  p["SessionCount"] = s.SessionCount;
  p["Graphics"] = s.Graphics;
  // The lists below are keyed by member name in the same dictionary as the fixed entries. An
  // EquipmentType found in both SpeargunLevel and FishesKilledType ends up with the value from the
  // latter, in its earlier position.
  if (s.SpeargunLevel)
    for (const auto& e : *s.SpeargunLevel) p[std::string(ToString(e.paramKey))] = e.paramValue;
  if (s.PlayersUpgrades)
    for (const auto& e : *s.PlayersUpgrades) p[std::string(ToString(e.paramKey))] = e.paramValue;
  if (s.FishesKilledType)
    for (const auto& e : *s.FishesKilledType) p[std::string(ToString(e.paramKey))] = e.paramValue;
  return p;
}

std::string PlayerInfo::ToJson() const { return playerInfoSave.ToJsonObject().dump(2); }

PlayerInfo PlayerInfo::FromJson(const std::string& text) {
  PlayerInfo p;
  // If no record can be read from the text, the profile keeps its default one, so the caller gets
  // no sign of the failure.
  if (auto r = PlayerInfoSave::FromJson(text)) p.playerInfoSave = std::move(*r);
  return p;
}
