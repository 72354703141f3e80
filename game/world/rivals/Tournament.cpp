/*
 * Creates the rivals, seats them and drives a contest from its start to the saved ratings.
 * Starting a contest replaces the rivals at once and leaves the counting to a routine at the end
 * of the frame, which empties the bags, builds the rows and only then turns the contest on. From
 * there each catch event triggers a full recount, while the frame step watches the clock. Time
 * running out and the rivals being removed both end in the same closing step, which a flag lets
 * through once per contest. The standings refer to the contestants by their records, so the
 * closing count has to come before those records are destroyed.
 */
#include "game/world/rivals/Tournament.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "game/catalogue/Equipment.h"
#include "game/catalogue/EquipmentControllerExtensions.h"
#include "game/catalogue/EquipmentData.h"
#include "game/catalogue/EquipmentSystem.h"
#include "game/catalogue/LoaderEquipment.h"
#include "game/diver/DiverTexts.h"
#include "game/diver/Shooting.h"
#include "game/shell/ads/IAds.h"
#include "game/shell/audio/SoundManager.h"
#include "game/shell/bootstrap/GameManager.h"
#include "game/shell/profile/PlayerInfo.h"
#include "game/shell/views/UIView.h"
#include "game/world/rivals/NPCController.h"
#include "game/world/rivals/NPCShooting.h"
#include "game/world/rivals/PlayersRating.h"
#include "game/world/rivals/RivalServices.h"
#include "game/world/rivals/RivalTexts.h"
#include "game/world/rivals/TournamentItemUI.h"

namespace {
// Null until the equipment system and its controller exist, so the callers test the result.
EquipmentControllerExtensions* Items() {
  EquipmentSystem* es = EquipmentSystem::Instance();
  return es ? es->equipmentControllerExt.get() : nullptr;
}

// A filled service entry decides alone, even when it returns null; the equipment system's own
// person is asked only when the entry is empty.
PassportPtr DiverPerson() {
  const RivalServices& s = RivalServices::Current();
  if (s.diverPerson) return s.diverPerson();
  EquipmentSystem* es = EquipmentSystem::Instance();
  return es ? es->person : nullptr;
}

// The result is a list of its own, so a caller can destroy the items it walks over without
// disturbing the loop. Null entries are dropped here, which lets callers use each record untested.
std::vector<PassportPtr> OfCategory(const std::vector<PassportPtr>& items, EquipmentCategory category) {
  std::vector<PassportPtr> out;
  for (const PassportPtr& p : items)
    if (p && p->equipmentCategory == category) out.push_back(p);
  return out;
}

// Reads the rivals from the scene container rather than from `fishers`, so rivals are found even
// after that list has been cleared or refilled.
std::vector<PassportPtr> SceneRivals() {
  EquipmentSystem* es = EquipmentSystem::Instance();
  EquipmentControllerExtensions* items = Items();
  if (!es || !items) return {};
  return OfCategory(items->GetEquipmentsFromContainer(es->scene), EquipmentCategory::NPC);
}
}  // namespace

void Tournament::OnEnable() {
  // Both kinds of advertisement stop the clock when they open, and a close, a reward or a failure
  // starts it again. The handlers capture this object, so OnDisable has to drop them.
  subs_ += IAds::InterstitialOpened.Subscribe([this] { StopTimer(); });
  subs_ += IAds::RewardedOpened.Subscribe([this] { StopTimer(); });
  subs_ += IAds::InterstitialClosed.Subscribe([this] { ResumeTimer(); });
  subs_ += IAds::RewardedVideoRewarded.Subscribe([this] { ResumeTimer(); });
  subs_ += IAds::RewardedFailed.Subscribe([this] { ResumeTimer(); });
  // The diver's catches and the rivals' catches lead to the same recount.
  subs_ += Shooting::GetFish.Subscribe([this](PassportPtr a, PassportPtr b, int e) { CalcWinner(a, b, e); });
  subs_ += NPCShooting::GetFish.Subscribe([this](PassportPtr a, PassportPtr b, int e) { CalcWinner(a, b, e); });
}

void Tournament::OnDisable() { subs_.Reset(); }

void Tournament::Update() {
  if (tournament_mode) TimeManager();
}

void Tournament::onStart() {
  _controller = Items();
  // The rivals of an earlier lake go even before the first load has finished setting up.
  isInit = true;
  DeleteFishers();
  CreateFishers();
}

void Tournament::DeleteFishers() {
  if (!isInit) return;
  // A contest is between the four who started it. When its rivals go with the lake (the diver
  // died, or left for another lake), it ends with the standings reached, before their catch goes
  // with them: rivals made for the next dive never join it.
  if (tournament_mode) {
    // The flag goes down first, since ShowResultMsg puts back the value it finds; the contest is
    // then over when it returns.
    tournament_mode = false;
    ShowResultMsg();
  }
  EquipmentControllerExtensions* items = Items();
  if (!items) return;
  for (const PassportPtr& rival : SceneRivals()) items->DestroyItem(rival);
  if (GameManager* gm = GameManager::Instance()) gm->npcControllers.clear();
}

// Puts the diver first in `fishers` and adds up to three rivals of different catalogue entries,
// picked at random. It doesn't remove earlier rivals: callers run DeleteFishers before it.
void Tournament::CreateFishers() {
  const RivalServices& s = RivalServices::Current();
  if (s.resetDiverPosition) s.resetDiverPosition();
  fishers.clear();
  if (PassportPtr person = DiverPerson()) {
    // Before the texts are there the word is empty; the name the player had stays then.
    const std::string you = DiverShell::Localize(RivalTexts::kYouKey);
    if (!you.empty()) person->eqSer.playerName = you;
    fishers.push_back(person);
  }

  // The shuffle gives each type a random key and sorts by key. With keys 0.7, 0.2 and 0.5 for
  // types A, B and C the order becomes B, C, A.
  std::mt19937 rng(static_cast<std::uint32_t>(static_cast<int>(1000 * Random::value())));
  std::uniform_real_distribution<float> key(0, 1);
  std::vector<std::pair<float, EquipmentType>> types;
  const auto& categories = EquipmentData::Categories();
  for (const auto& [category, list] : categories)
    if (category == EquipmentCategory::NPC) {
      for (EquipmentType t : list) types.emplace_back(key(rng), t);
      // The categories are searched only up to the first NPC entry.
      break;
    }
  std::stable_sort(types.begin(), types.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  const PlayerInfo* profile = DiverShell::Profile();
  // No profile, an empty text and a damaged text all end as "none"; the rivals then keep the
  // rating their new records came with.
  const std::optional<PlayersRating> saved =
      profile ? PlayersRating::FromJson(profile->PlayersRating()) : std::nullopt;

  GameManager* gm = GameManager::Instance();
  if (gm) gm->npcControllers.clear();
  EquipmentSystem* es = EquipmentSystem::Instance();
  int created = 0;
  // A type the catalogue has no record (or no usable template) for is passed over for the next
  // one of the shuffle, so a gap in the data costs no rival.
  for (const auto& [unused, type] : types) {
    if (created == kRivalCount || !es || !es->loaderEquipment) break;
    GameObject* node = es->loaderEquipment->CreateEquipmentByType(type, true, nullptr, true);
    auto* eq = node ? node->GetComponent<Equipment>() : nullptr;
    PassportPtr record = eq ? eq->equipment : nullptr;
    // A rival counts only if the record, its object and the controller on that object are all
    // there.
    NPCController* rival = record && record->gO ? record->gO->GetComponent<NPCController>() : nullptr;
    if (!rival) {
      // A record without a working rival is destroyed at once, so that it doesn't linger in the
      // scene, and it doesn't count towards the three.
      if (record && Items()) Items()->DestroyItem(record);
      continue;
    }
    record->eqSer.playerName = record->GetTitle();
    if (gm) gm->npcControllers.emplace_back(rival);
    rival->Init(record);
    if (saved)
      if (auto r = saved->Find(static_cast<int>(type))) record->eqSer.playerRating = static_cast<float>(*r);
    // Only rivals that passed every check get here, so `fishers` holds no half-made ones.
    fishers.push_back(record);
    ++created;
  }
  StartRoutine(SetPosition(fishers));
}

// Gives the seats out by position in the list after taking the diver out of a copy. For diver, A,
// B, C the rivals A, B and C get seats 0, 1 and 2; with the diver left in, each would sit one seat
// too far.
void Tournament::SeatAll(const std::vector<PassportPtr>& pass) {
  std::vector<PassportPtr> seating = pass;
  auto person = std::find_if(seating.begin(), seating.end(),
                             [](const PassportPtr& p) { return p && p->equipmentType == EquipmentType::Person; });
  if (person != seating.end()) seating.erase(person);
  for (std::size_t p = 0; p < seating.size(); ++p) {
    // A missing rival leaves his seat empty; those after him keep their own numbers.
    if (!seating[p] || !seating[p]->gO) continue;
    // The sizes are compared as signed numbers: with no seats the limit is -1 and everybody is
    // passed over, where an unsigned 0 - 1 would wrap to a huge limit.
    if (static_cast<int>(p) > static_cast<int>(boat_places.size()) - 1) continue;
    SetPosition(seating[p]->gO->transform(), static_cast<int>(p));
  }
}

// The list is taken by value because the routine outlives the call: `fishers` may be cleared or
// refilled during the waits. The second seating brings back any rival who was moved in the half
// second after the first.
Routine Tournament::SetPosition(std::vector<PassportPtr> pass) {
  co_await EndOfFrame();
  SeatAll(pass);
  co_await Seconds(0.5);
  SeatAll(pass);
}

void Tournament::SetPosition(Transform* go, int order) {
  // A seat number outside the list, or an empty seat, leaves the object where it is.
  if (!go || order < 0 || order >= static_cast<int>(boat_places.size()) || !boat_places[order]) return;
  go->SetPosition(boat_places[order]->position());
  go->SetEulerAngles(boat_places[order]->eulerAngles());
}

void Tournament::StartTournament() {
  // A contest under way, or one whose results are still up, is never restarted: a second start
  // would throw away its standings, and closing the old results would stop the new contest.
  if (!endApplied_ || (content && content->activeSelf())) return;
  DiverShell::LogEvent(RivalTexts::kStarted, RivalTexts::kCount, 0, false);
  GameManager* gm = GameManager::Instance();
  if (gm && gm->UiView) gm->UiView->HideAllView();
  // `round_time` is in minutes: 3 puts the end 180 seconds from now.
  end_time = Time::timeAsDouble() + round_time * 60.0;
  // Every contest has its own countdown.
  snd_pik_cnt = 0;
  stopPending_ = false;
  // Arms the closing step, which does nothing while this flag is set.
  endApplied_ = false;
  // The panel has to be active before the first count, because CalcWinner returns early while it
  // is hidden.
  if (content) content->SetActive(true);
  ClearTournamentItems();
  mans.clear();
  // `tournament_mode` is still off here, so this only removes the old rivals and shows no results.
  DeleteFishers();
  CreateFishers();
  TournamentStart();
  StartRoutine(DelayStart());
}

void Tournament::ClearTournamentItems() {
  // The row objects are destroyed before the references go; clearing the list first would leave
  // the rows on the panel with nothing pointing to them.
  for (const Ref<TournamentItemUI>& row : tournamentItems)
    if (row) Destroy(row->gameObject());
  tournamentItems.clear();
}

// The bags are emptied before the contest is turned on, so that fish caught earlier never enter
// the standings. The flag must be up before CalcWinner, which ignores calls without it.
Routine Tournament::DelayStart() {
  co_await EndOfFrame();
  FillPlayersStat();
  SellPlayersFish();
  tournament_mode = true;
  // The rows carry the names from the start, not from the first catch.
  CalcWinner();
  GameManager* gm = GameManager::Instance();
  if (gm && gm->UiView) gm->UiView->ShowView(EquipViewTypes::Lobby);
}

void Tournament::FillPlayersStat() {
  tournamentItems.clear();
  // The list is rebuilt from the scene, with the rivals first and the diver last, the reverse of
  // the order CreateFishers leaves.
  fishers = SceneRivals();
  if (PassportPtr person = DiverPerson()) fishers.push_back(person);
  EquipmentControllerExtensions* items = Items();
  const PassportPtr person = DiverPerson();
  for (std::size_t i = 0; i < fishers.size(); ++i) {
    if (tournamentItempref && statsParent) {
      GameObject* row = Instantiate(tournamentItempref, statsParent.get());
      if (auto* ui = row->GetComponent<TournamentItemUI>()) {
        // The sprites repeat when there are fewer of them than contestants: with 3 sprites,
        // contestant 3 gets sprite 0 again. An empty list gives no sprite, which also avoids a
        // remainder by zero.
        ui->Init("", bgFill.empty() ? nullptr : bgFill[i % bgFill.size()],
                 bgFishes.empty() ? nullptr : bgFishes[i % bgFishes.size()], 0);
        tournamentItems.emplace_back(ui);
      }
    }
    // The rivals start with an empty bag; the diver's catch is sold just after.
    if (items && fishers[i] != person)
      for (const PassportPtr& fish : OfCategory(items->GetEquipmentsFromContainer(fishers[i]), EquipmentCategory::Fishes))
        items->DestroyItem(fish);
  }
}

// Takes the diver's earlier fish out of his items and credits the profile's gold for them, so he
// starts the contest with no catch, like the rivals.
void Tournament::SellPlayersFish() {
  EquipmentControllerExtensions* items = Items();
  PlayerInfo* profile = DiverShell::Profile();
  if (!items) return;
  for (const PassportPtr& fish : OfCategory(items->GetAllPlayerEquipments(), EquipmentCategory::Fishes)) {
    if (profile) profile->SetGold(profile->Gold() + fish->goldPrice);
    items->DestroyItem(fish);
  }
}

std::vector<PassportPtr> Tournament::FishesOf(const PassportPtr& contestant) const {
  EquipmentControllerExtensions* items = Items();
  if (!items) return {};
  // The diver's fish lie among the player's owned items, while a rival's lie in a container under
  // his own record, hence the two ways of asking.
  if (contestant && contestant == DiverPerson())
    return OfCategory(items->GetAllPlayerEquipments(), EquipmentCategory::Fishes);
  return OfCategory(items->GetEquipmentsFromContainer(contestant), EquipmentCategory::Fishes);
}

// Counts everything again from the bags and ignores its arguments, so an event that arrives twice,
// or a call without one, can't count a fish twice. Outside a running contest, or with the panel
// hidden, the last standings stay as they are.
void Tournament::CalcWinner(const PassportPtr&, const PassportPtr&, int) {
  if (!tournament_mode || !content || !content->activeInHierarchy()) return;
  for (const PassportPtr& contestant : fishers) {
    int count = 0;
    float score = 0, mass = 0;
    for (const PassportPtr& fish : FishesOf(contestant)) {
      // A fish without a weight adds 0 to the score and the mass but still counts as a catch.
      const float weight = fish->GetParamOr(EquipmentParams::fishWeight, 0);
      // A stack of 0 is one fish, as every stack operation counts it.
      const int amount = std::max(fish->eqSer.amount, 1);
      count += amount;
      score += weight * fish->GetParamOr(EquipmentParams::experience, 0);
      mass += weight * static_cast<float>(amount);
    }
    Mans row(contestant, contestant ? contestant->eqSer.playerName : std::string(), count, score, mass);
    // A contestant's row is found by his record and overwritten in place, so each has one row
    // however often the count runs.
    auto it = std::find_if(mans.begin(), mans.end(), [&](const Mans& m) { return m.Passport == contestant; });
    if (it != mans.end())
      *it = row;
    else
      mans.push_back(row);
  }
  // The sort is stable and works on the previous standings, so on a tie the one who was ahead
  // stays ahead.
  std::stable_sort(mans.begin(), mans.end(), [](const Mans& a, const Mans& b) { return a.fishExperience > b.fishExperience; });
  // Bars are drawn relative to the leader, but never to less than 5. With 20 and 10 they stand at
  // 1 and 0.5; with a best of 2 the leader's bar is only at 0.4. The floor also prevents a
  // division by zero before the first catch.
  const float leader = !mans.empty() && mans[0].fishExperience > 5 ? mans[0].fishExperience : 5;
  // Row r shows place r, not a fixed contestant: the sprites stay with the place while the names
  // move.
  for (std::size_t r = 0; r < mans.size() && r < tournamentItems.size(); ++r) {
    if (!tournamentItems[r]) continue;
    tournamentItems[r]->Init(ShortName(mans[r].nickName), bgFill.empty() ? nullptr : bgFill[r % bgFill.size()],
                             bgFishes.empty() ? nullptr : bgFishes[r % bgFishes.size()],
                             mans[r].fishExperience / leader);
  }
}

double Tournament::RemainingSeconds() const {
  return tournament_mode ? std::max(0.0, end_time - Time::timeAsDouble()) : 0.0;
}

void Tournament::TimeManager() {
  if (!tournament_mode) return;
  // The counter makes each sound play once: 0 becomes 1 on the first step of the contest, and 1
  // becomes 2 when fewer than 6 seconds remain.
  if (snd_pik_cnt == 0) {
    snd_pik_cnt = 1;
    SoundManager::PlaySound(std::string(RivalTexts::kPikShoot));
  }
  double remaining = end_time - Time::timeAsDouble();
  if (remaining < 6 && snd_pik_cnt == 1) {
    snd_pik_cnt = 2;
    SoundManager::PlaySound(std::string(RivalTexts::kPikShoot));
  }
  // The contest closes with just under 2 seconds left, not at zero. The flag is lowered first, so
  // later frames skip the clock.
  if (remaining < 2) {
    tournament_mode = false;
    ShowResultMsg();
    return;
  }
  remaining = end_time - Time::timeAsDouble();
  // The text is rebuilt on every ninth frame only, which is still several times a second at usual
  // frame rates.
  if (content && content->activeInHierarchy() && Time::frameCount() % 9 == 0 && remaining > 0 && roundTime) {
    const int whole = static_cast<int>(remaining);
    char text[16];
    // 125.7 seconds are cut to 125 and shown as "02:05". The remainder by 100 keeps the minutes to
    // two digits.
    std::snprintf(text, sizeof text, "%02d:%02d", (whole / 60) % 100, whole % 60);
    roundTime->SetText(text);
  }
}

void Tournament::ShowResultMsg() {
  // The end of a contest is applied once: a second call would pay the places again.
  if (endApplied_) return;
  endApplied_ = true;
  // Both callers have already lowered the flag, and CalcWinner does nothing without it, so it is
  // raised for this last count and then put back.
  const bool mode = tournament_mode;
  tournament_mode = true;
  CalcWinner();
  tournament_mode = mode;
  // Ratings are added and saved before the results are shown, so the panel opens on records that
  // already hold the new values.
  ApplyRating();
  const RivalServices& s = RivalServices::Current();
  if (s.showResults) s.showResults(mans);
}

void Tournament::ApplyRating() {
  PlayersRating contest;
  const PassportPtr person = DiverPerson();
  for (std::size_t i = 0; i < mans.size() && i < 4; ++i) {
    const PassportPtr& record = mans[i].Passport;
    if (!record) continue;
    // The division is between whole numbers: places 1 to 4 earn 10, 5, 3 and 2 points.
    record->eqSer.playerRating += static_cast<float>(10 / static_cast<int>(i + 1));
    const int type = record == person ? kPlayerRatingType : static_cast<int>(record->equipmentType);
    contest.players.push_back({type, static_cast<int>(record->eqSer.playerRating)});
    // The diver's rating is kept with his own item, which saves with the owned items.
    if (record == person) EquipmentControllerExtensions::onEquipmentChange(record);
  }
  PlayerInfo* profile = DiverShell::Profile();
  if (!profile) return;
  // The saved text is read again here, so rivals who weren't in this contest keep their entries
  // when the text is replaced.
  const PlayersRating merged = PlayersRating::Merge(contest, PlayersRating::FromJson(profile->PlayersRating()));
  profile->SetPlayersRating(merged.ToJson());
}

void Tournament::onStop() {
  // Once results have been shown, hiding the panel is what lets StartTournament go ahead again.
  if (content) content->SetActive(false);
  tournament_mode = false;
  DiverShell::LogEvent(RivalTexts::kStopped, RivalTexts::kCount, 0, false);
}

// Only notes the time and pauses the rivals; `end_time` is moved later, by ResumeTimer.
// Contestants without an NPCController are passed over.
void Tournament::StopTimer() {
  if (!tournament_mode) return;
  stopTime = Time::timeAsDouble();
  stopPending_ = true;
  for (const PassportPtr& f : fishers)
    if (f && f->gO)
      if (auto* rival = f->gO->GetComponent<NPCController>()) rival->SetPause(true);
}

void Tournament::ResumeTimer() {
  if (!tournament_mode) return;
  // Only the first resume after a stop counts: an advertisement reports its end more than once.
  if (stopPending_) {
    stopPending_ = false;
    const double span = Time::timeAsDouble() - stopTime;
    // An end at 200, stopped at 100 and resumed at 115, moves to 215. After a break of 30 seconds
    // or longer nothing is added and the end stays at 200.
    if (span < kMaxCompensatedSeconds) end_time += span;
  }
  for (const PassportPtr& f : fishers)
    if (f && f->gO)
      if (auto* rival = f->gO->GetComponent<NPCController>()) rival->SetPause(false);
}

// Takes at most one step per call and waits while the previous "pik" is still sounding. Called
// repeatedly from 0 it plays "pik" three times, then "shoot", and stays silent at 4. TimeManager
// advances the same counter.
void Tournament::StartSound() {
  auto* sound = SoundManager::Instance();
  if (!sound) return;
  if (snd_pik_cnt == 3 && !sound->isSoundPlaying(RivalTexts::kPik)) {
    SoundManager::PlaySound(std::string(RivalTexts::kShoot));
    Debug::Log(std::string(RivalTexts::kPlayShootLog) + std::to_string(snd_pik_cnt));
    snd_pik_cnt = 4;
  }
  if (snd_pik_cnt <= 2 && !sound->isSoundPlaying(RivalTexts::kPik)) {
    SoundManager::PlaySound(std::string(RivalTexts::kPik));
    Debug::Log(std::string(RivalTexts::kPlayPikLog) + std::to_string(snd_pik_cnt));
    ++snd_pik_cnt;
  }
}

std::string Tournament::ShortName(const std::string& name) {
  std::size_t i = 0;
  for (int chars = 0; i < name.size() && chars < 5; ++chars) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    // The first byte of a UTF-8 character tells its length, so the cut never falls inside one.
    // Seven Cyrillic letters take 14 bytes and are cut after byte 10.
    i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  }
  // A name that ends in an incomplete character can carry the index past its end, hence the limit.
  return name.substr(0, std::min(i, name.size()));
}
