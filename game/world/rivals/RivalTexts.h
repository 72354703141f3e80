#pragma once

// The rivals' and the contest's own texts: animator parameters, object names, sounds, keys and
// analytics names, exact to the byte.
namespace RivalTexts {
inline constexpr const char* kStartTrigger = "StartTrigger";
inline constexpr const char* kShouldDive = "ShouldDive";
inline constexpr const char* kEmptyTarget = "PlayerEmptyTarget";
inline constexpr const char* kLineShader = "Specular";
inline constexpr const char* kHitTint = "#00E6FF";
inline constexpr const char* kHitTintBack = "#FFFFFF";

inline constexpr const char* kYouKey = "you";
inline constexpr const char* kPikShoot = "pikShoot";
inline constexpr const char* kPik = "pik";
inline constexpr const char* kShoot = "shoot";
inline constexpr const char* kPlayPikLog = "play pik ";
inline constexpr const char* kPlayShootLog = "play shhot ";
inline constexpr const char* kStarted = "TOURNAMENT_STARTED";
inline constexpr const char* kStopped = "TOURNAMENT_STOPPED";
inline constexpr const char* kCount = "count";
}  // namespace RivalTexts
