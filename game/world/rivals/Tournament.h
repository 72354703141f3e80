#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/catalogue/EquipmentPassport.h"
#include "game/world/rivals/Mans.h"

class EquipmentControllerExtensions;
class GameObject;
class Text;
class Transform;
class TournamentItemUI;
struct Prefab;

/// Owns the rival divers of a lake (created on every load, seated on the boat, removed on unload)
/// and runs the timed contest that ranks their catches against the diver's.
class Tournament : public Component {
 public:
  /// The type the player's diver is saved under in the rating record.
  static constexpr int kPlayerRatingType = 7;
  /// Rivals created for every lake.
  static constexpr int kRivalCount = 3;
  /// An advertisement interruption shorter than this is added to the contest's clock.
  static constexpr double kMaxCompensatedSeconds = 30;

  /// The contest panel (rows and clock): active while a contest is shown.
  Ref<GameObject> content;
  /// Seats on the boat: 0 to 2 for the rivals, 3 for the diver.
  std::vector<Ref<Transform>> boat_places;
  const Prefab* tournamentItempref = nullptr;
  Ref<Transform> statsParent;
  std::vector<SpriteRef> bgFill;
  std::vector<SpriteRef> bgFishes;
  std::vector<Ref<TournamentItemUI>> tournamentItems;
  /// The remaining time, "mm:ss".
  Ref<Text> roundTime;
  Ref<EquipmentControllerExtensions> _controller;
  /// The contestants' diver records.
  std::vector<PassportPtr> fishers;
  /// Countdown sounds played in the current contest.
  int snd_pik_cnt = 0;
  /// Game time at which the contest ends. The game clock, not the wall clock: a contest must not
  /// jump when the device's clock is set or the game sits in the background.
  double end_time = 0;
  /// Game time at which an advertisement stopped the clock.
  double stopTime = 0;
  bool tournament_mode = false;
  /// Length of a contest in minutes.
  int round_time = 3;
  /// The standings, first place first.
  std::vector<Mans> mans;
  static inline Event<> TournamentStart;
  bool isInit = false;

  void onStart();
  void DeleteFishers();
  void CreateFishers();
  void SetPosition(Transform* go, int order);
  void onStop();
  void CalcWinner(const PassportPtr& fisher = nullptr, const PassportPtr& equipmentPassport = nullptr, int exp = 0);
  void StopTimer();
  void ResumeTimer();
  void StartTournament();
  /// The clock step; the component runs it every frame while a contest runs.
  void TimeManager();
  void StartSound();

  /// Seconds left in the contest (0 when none runs).
  double RemainingSeconds() const;
  /// `name` cut to its first 5 characters (not bytes: names may be Cyrillic).
  static std::string ShortName(const std::string& name);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Routine SetPosition(std::vector<PassportPtr> pass);
  void ClearTournamentItems();
  Routine DelayStart();
  void FillPlayersStat();
  void SellPlayersFish();
  void ShowResultMsg();
  void ApplyRating();
  std::vector<PassportPtr> FishesOf(const PassportPtr& contestant) const;
  void SeatAll(const std::vector<PassportPtr>& pass);

  SubscriptionSet subs_;
  /// An advertisement stopped the clock and no resume has matched it yet.
  bool stopPending_ = false;
  /// The end of the current contest has been applied (results, ratings).
  bool endApplied_ = true;
};
