/*
 * Turns one macro list into an enumeration, a count and a two-way mapping between titles and their
 * names. The list is expanded three times with a different X, so the enumerators, the count and
 * the name table cannot drift apart. Names are looked up by the numeric value of the title, and
 * the reverse lookup walks the same names through ToString. The three expansions here use only the
 * first argument of a row and ignore the clip. All of it can be evaluated at compile time.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// Every game sound by title, in value order, with the clip it plays (a path below the sound or
// music folder; empty for the titles that have no clip). The enumeration, its name table and
// the clip table all come from this one list.
#define LD_SOUNDS_TITLES(X)                                                    \
  X(appear, "foley_soldier_gear_equipment_rattle_movement_light_10")           \
  X(getHit, "")                                                                \
  X(attack, "")                                                                \
  X(death, "whoosh_slow_deep_10")                                              \
  X(congrat, "DM-CGS-12")                                                      \
  X(money, "money")                                                            \
  X(wrong, "DM-CGS-05")                                                        \
  X(clickSilent, "DM-CGS-19")                                                  \
  X(showVictory, "collect_item_sparkle_pop_07")                                \
  X(getSpinWin, "chime_bell_positive_ring_03")                                 \
  X(clickLoud, "DM-CGS-28")                                                    \
  X(reload, "DM-CGS-04")                                                       \
  X(harpoonBroken, "DM-CGS-09")                                                \
  X(openExternalTrigger2, "DM-CGS-10")                                         \
  X(putOnClothes, "DM-CGS-47")                                                 \
  X(putOffClothes, "DM-CGS-46")                                                \
  X(shoot1, "DM-CGS-49")                                                       \
  X(shoot2, "DM-CGS-39")                                                       \
  X(shoot3, "")                                                                \
  X(zvuki_morya, "Zvuki_morya")                                                \
  X(getHit1, "getHit1")                                                        \
  X(getHit2, "getHit2")                                                        \
  X(getHit3, "getHit3")                                                        \
  X(getHit4, "getHit4")                                                        \
  X(death1, "death1")                                                          \
  X(death2, "death2")                                                          \
  X(win1, "fishing_death")                                                     \
  X(win2, "fishing_death2")                                                    \
  X(dropToWater, "drop_to_water1")                                             \
  X(menuMusic, "Happy")                                                        \
  X(upgrade, "DM-CGS-43")                                                      \
  X(underwater_music1, "Underwater/Black_Swan_Belvoranst")                     \
  X(underwater_music2, "Underwater/Calm_Mirelosk")                             \
  X(underwater_music3, "Underwater/Chee_Zee_Jungle_Primal_Drive_Varnekkel")    \
  X(underwater_music4, "Underwater/Drums_of_the_Deep_Varnekkel")               \
  X(underwater_music5, "Underwater/Footsteps_Underwater_Jorvath")              \
  X(underwater_music6, "Underwater/Fortress_Europe_Dresmol")                   \
  X(underwater_music7, "Underwater/New_Composition_2")                         \
  X(underwater_music8, "Underwater/Water_Lillies_Quorvane")                    \
  X(island_music_1, "Island/Bohemian_Beach_Haltrevo")                          \
  X(island_music_2, "Island/Happy")                                            \
  X(island_music_3, "Island/Plumvaret_Indie_Pop")                              \
  X(punch1, "Chest/punch_grit_wet_impact_01")                                  \
  X(punch2, "Chest/punch_grit_wet_impact_02")                                  \
  X(punch3, "Chest/punch_grit_wet_impact_03")                                  \
  X(punch4, "Chest/punch_grit_wet_impact_04")                                  \
  X(punch5, "Chest/punch_grit_wet_impact_05")                                  \
  X(punch6, "Chest/punch_grit_wet_impact_06")                                  \
  X(explosion, "Chest/explosion_large_no_tail_01")

/// A game sound or music track by title.
enum class SoundsTitles : std::int32_t {
// Values follow the position in the list from 0: appear is 0, money is 5 and explosion, the last,
// is 48. Inserting a row shifts every title below it, so a row added above money makes money 6.
// Append new rows at the end if a number may have been stored anywhere.
#define LD_SOUNDS_TITLE_ENUM(name, clip) name,
  // The first argument becomes an identifier, so it must be a valid C++ name and unique in the
  // list.
  LD_SOUNDS_TITLES(LD_SOUNDS_TITLE_ENUM)
#undef LD_SOUNDS_TITLE_ENUM
};

/// Number of titles.
inline constexpr int kSoundsTitlesCount = 0
#define LD_SOUNDS_TITLE_COUNT(name, clip) +1
    LD_SOUNDS_TITLES(LD_SOUNDS_TITLE_COUNT)
#undef LD_SOUNDS_TITLE_COUNT
    ;

/// The title's name as the code spells it ("underwater_music4"); empty for a value out of range.
constexpr std::string_view ToString(SoundsTitles title) {
  // The row order gives names[i] the spelling of the title with value i, so names[34] is
  // "underwater_music4". The array is local, but the views point at string literals, which live as
  // long as the program; returning one is therefore valid.
  constexpr std::string_view names[] = {
#define LD_SOUNDS_TITLE_NAME(name, clip) #name,
      LD_SOUNDS_TITLES(LD_SOUNDS_TITLE_NAME)
#undef LD_SOUNDS_TITLE_NAME
  };
  // The signed type lets the check below catch negative values as well as those past the end.
  const auto i = static_cast<std::int32_t>(title);
  // An enum variable can hold a number that no title has, for instance after a cast from an
  // integer. With 49 titles, 48 gives "explosion", while -1 and 49 give an empty view instead of
  // an access outside the array.
  return i >= 0 && i < kSoundsTitlesCount ? names[i] : std::string_view{};
}

/// The title of a name, or nothing when no title has it.
constexpr std::optional<SoundsTitles> SoundsTitlesFromString(std::string_view name) {
  // A linear search with an exact, case-sensitive comparison: "money" is found at i = 5, while
  // "Money" matches nothing. Clip names are not searched, so "Happy" does not lead to menuMusic.
  for (int i = 0; i < kSoundsTitlesCount; ++i)
    if (ToString(static_cast<SoundsTitles>(i)) == name) return static_cast<SoundsTitles>(i);
  // An empty name ends here too, because no title within the range has an empty name.
  return std::nullopt;
}
