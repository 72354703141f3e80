#pragma once
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "game/shell/audio/SoundsTitles.h"

/// The clip of every title that has one. The component itself carries nothing.
class SoundList : public Component {
 public:
  /// Title to clip name, below "SoundManager/Sounds/" for effects and "SoundManager/Music/" for
  /// music; `getHit`, `attack` and `shoot3` have no entry.
  static const std::map<SoundsTitles, std::string>& SoundTitles() {
    static const std::map<SoundsTitles, std::string> table = [] {
      std::map<SoundsTitles, std::string> t;
#define LD_SOUNDS_TITLE_CLIP(name, clip) \
  if (*(clip)) t.emplace(SoundsTitles::name, clip);
      LD_SOUNDS_TITLES(LD_SOUNDS_TITLE_CLIP)
#undef LD_SOUNDS_TITLE_CLIP
      return t;
    }();
    return table;
  }

  bool wantsFrameCalls() const override { return false; }
};
