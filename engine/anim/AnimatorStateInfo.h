#pragma once
#include <string_view>

/// A snapshot of the state a layer plays.
struct AnimatorStateInfo {
  /// Hash of "Layer.State".
  int fullPathHash = 0;
  /// Hash of the state's own name.
  int shortNameHash = 0;
  int tagHash = 0;
  /// Play-throughs since the state was entered: 0.5 is half way, 2.25 a quarter into the third
  /// loop. It keeps growing past 1 in a state that does not loop.
  float normalizedTime = 0;
  /// Seconds of one play-through at the current speeds.
  float length = 0;
  float speed = 1;
  bool loop = false;

  /// True for the state's own name or its "Layer.State" path.
  bool IsName(std::string_view name) const;
  bool IsTag(std::string_view tag) const;
};
