#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "game/shell/profile/EquipmentEnums.h"
#include "game/shell/profile/SaveJson.h"

/// The scenes of the game, as the owned items and pick-ups key their rows.
enum class SceneNames : std::int32_t { Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Map, None };

/// Steps of the island onboarding.
enum class IslandSteps : std::int32_t {
  AppearOnIsland,
  GoToSellFish,
  PressSellFishBtn,
  GotoUpgrade,
  PressUpgradeBtn,
  GotoHunting,
  None
};

template <class T>
using OptList = std::optional<std::vector<T>>;

struct LevelData {
  SceneNames Scene = SceneNames::Level1;
  std::string Data;
  SaveJson ToJson() const;
  /// Reads the members found; false when one of them is bad (it keeps its default).
  static bool FromJson(const SaveReadJson& j, LevelData& out);
};

struct EquipmentPassSerr {
  EquipmentType equipmentType = EquipmentType::None;
  EquipmentState state = EquipmentState::None;
  SaveJson ToJson() const;
  /// Reads the members found; false when one of them is bad (it keeps its default).
  static bool FromJson(const SaveReadJson& j, EquipmentPassSerr& out);
};

struct TutorialStepCount {
  std::string step;
  int count = 0;
  bool isClaimed = false;
  TutorialStepCount() = default;
  TutorialStepCount(std::string step, int count, bool isClaimed)
      : step(std::move(step)), count(count), isClaimed(isClaimed) {}
  SaveJson ToJson() const;
  /// Reads the members found; false when one of them is bad (it keeps its default).
  static bool FromJson(const SaveReadJson& j, TutorialStepCount& out);
};

struct LocationMoney {
  int location = 0;
  int spentGold = 0;
  int spentPearl = 0;
  int earn = 0;
  float duration = 0;
  LocationMoney() = default;
  LocationMoney(int location, int spentGold, int spentPearl, int earn, float duration)
      : location(location), spentGold(spentGold), spentPearl(spentPearl), earn(earn), duration(duration) {}
  SaveJson ToJson() const;
  /// Reads the members found; false when one of them is bad (it keeps its default).
  static bool FromJson(const SaveReadJson& j, LocationMoney& out);
};

struct PlayersUpgrades {
  EquipmentParams paramKey = EquipmentParams::oxygen;
  int paramValue = 0;
  SaveJson ToJson() const;
  /// Reads the members found; false when one of them is bad (it keeps its default).
  static bool FromJson(const SaveReadJson& j, PlayersUpgrades& out);
};

struct EqTypeSerialized {
  EquipmentType paramKey = EquipmentType::None;
  int paramValue = 0;
  SaveJson ToJson() const;
  /// Reads the members found; false when one of them is bad (it keeps its default).
  static bool FromJson(const SaveReadJson& j, EqTypeSerialized& out);
};

// The saved profile's fields in declaration order: this order is the save format.
#define LD_PLAYER_INFO_SAVE_FIELDS(X)                \
  X(std::string, playerName)                         \
  X(int, SessionCount)                               \
  X(int, Gold)                                       \
  X(int, Crystals)                                   \
  X(int, Pearls)                                     \
  X(int, Gems)                                       \
  X(int, Experience)                                 \
  X(int, victoryCnt)                                 \
  X(int, spinCnt)                                    \
  X(int, ads)                                        \
  X(int, DeathCount)                                 \
  X(int, SkipAds)                                    \
  X(bool, isNotFirstStart)                           \
  X(bool, RenewPassStruct)                           \
  X(std::string, NoAdsDateTime)                      \
  X(std::string, PlayersRating)                      \
  X(bool, isPickUpLoaded)                            \
  X(OptList<LevelData>, LevelsData)                  \
  X(OptList<EquipmentPassSerr>, EquipmentPassSerrs)  \
  X(std::string, PlayersData)                        \
  X(OptList<SceneNames>, PickUpList)                 \
  X(int, SourceLocation)                             \
  X(int, LastCompleteLevel)                          \
  X(bool, isHelpArmFightPressed)                     \
  X(int, FishesKilled)                               \
  X(int, msgFishToFar)                               \
  X(bool, SFX)                                       \
  X(int, WinCount)                                   \
  X(int, LoseCount)                                  \
  X(int, RewardedBannerCnt)                          \
  X(int, CurrentLevelCycle)                          \
  X(int, FAnalyticsCnt)                              \
  X(int, Lake)                                       \
  X(int, Graphics)                                   \
  X(bool, FadeTutorial)                              \
  X(bool, TutorialCompleted)                         \
  X(bool, FreeOxygenUpgradeGranted)                  \
  X(bool, isCameraDiscoverShown)                     \
  X(OptList<int>, isVictoryShown)                    \
  X(OptList<std::string>, LocationMilestonesClaimed) \
  X(std::string, TutorialStepCurrent)                \
  X(OptList<std::string>, TutorialStepsList)         \
  X(OptList<TutorialStepCount>, TutorialStepsCount)  \
  X(OptList<LocationMoney>, LocationMonies)          \
  X(OptList<::PlayersUpgrades>, PlayersUpgrades)     \
  X(OptList<EqTypeSerialized>, FishesKilledType)     \
  X(OptList<EqTypeSerialized>, SpeargunLevel)        \
  X(OptList<EqTypeSerialized>, BuyProduct)           \
  X(IslandSteps, islandStep)

/// The player's whole progress, as stored in the preference store.
struct PlayerInfoSave {
#define LD_FIELD(type, name) type name{};
  LD_PLAYER_INFO_SAVE_FIELDS(LD_FIELD)
#undef LD_FIELD

  /// The field names in save order.
  static const std::vector<std::string>& FieldNames();

  SaveJson ToJsonObject() const;
  /// Compact JSON, fields in declaration order.
  std::string ToJson() const;
  /// Reads the fields by name. A field that is missing, of the wrong kind or out of range keeps
  /// its default and is named in `badFields`; the record fails only when the text is not a JSON
  /// object. A record that reads is an existing player's, so a bad `isNotFirstStart` reads as true.
  static Result<PlayerInfoSave> FromJson(const std::string& text, std::vector<std::string>* badFields = nullptr);
};
