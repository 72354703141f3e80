#pragma once
#include <string>
#include <string_view>

#include "engine/services/AnalyticsProvider.h"
#include "game/shell/audio/SoundsTitles.h"

class PlayerInfo;

/// The diver's own texts: localisation keys, analytics names and log lines, exact to the byte.
namespace DiverTexts {
// Localisation keys.
inline constexpr const char* kMetres = "m.";
inline constexpr const char* kPounds = "lb.";
inline constexpr const char* kFishSwamAway = "The fish swam away";
inline constexpr const char* kCantTopUp = "I can't top up";
inline constexpr const char* kRunningOutOfAir = "Running out of air";
inline constexpr const char* kBitten = "i was bitten by a fish!";
inline constexpr const char* kGotoBoat = "10042";
// Analytics events and parameters.
inline constexpr const char* kDiveProcessFinished = "DIVE_PROCESS_FINISHED";
inline constexpr const char* kStartFollow = "START_FOLLOW";
inline constexpr const char* kPlayerShoot = "PLAYER_SHOOT";
inline constexpr const char* kFishesKilled = "FISHES_KILLED";
inline constexpr const char* kFishKilled = "FISH_KILLED";
inline constexpr const char* kDeath = "DEATH";
inline constexpr const char* kHealthTimerStart = "HEALTH_TIMER_START";
inline constexpr const char* kPlayerMove = "PLAYER_MOVE";
inline constexpr const char* kCount = "count";
inline constexpr const char* kType = "Type";
// Log lines.
inline constexpr const char* kStopFollowLog = "stop follow fishFollowTarget {0} >  {1}";
inline constexpr const char* kPlayDeathAnimation = "Play death animation";
inline constexpr const char* kCollisionHappens = "Collision happens!";
inline constexpr const char* kDeviceTypeLog = "Get device type {0}";
}  // namespace DiverTexts

/// Small bridges to the shell's services; each does nothing while its service is missing.
namespace DiverShell {
/// The live profile, or none before it is loaded.
PlayerInfo* Profile();
/// The text of a key in the current language ("" when the texts are not loaded).
std::string Localize(std::string_view key);
/// Reports an analytics event through the hub.
void LogEvent(std::string_view name, std::string_view param = "", AnalyticsValue value = {}, bool onlyFirstTime = false);
/// Queues a short tip titled with the text of a key.
void MiddleTip(std::string_view key);
/// Plays a titled sound effect.
void PlaySound(SoundsTitles title);
/// Whether the game is paused (false without a game manager).
bool IsPaused();
}  // namespace DiverShell
