// The sounds the build renders: every title the game plays can be found where the sound manager
// looks for it, and each one sounds like something.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"

namespace fs = std::filesystem;

namespace {

// Recipes are read from the source tree, while the clips rendered from them are read from
// LD_ASSETS_DIR.
const fs::path kRecipes = fs::path(LD_SOURCE_DIR) / "assets/SoundManager/recipes";

// Root mean square, the average loudness of the samples. The sum is kept in double because a track
// has millions of samples and a float sum would lose the small ones. An empty span gives 0 instead
// of a division by zero.
double Rms(std::span<const float> s) {
  double sum = 0;
  for (float x : s) sum += static_cast<double>(x) * x;
  return s.empty() ? 0 : std::sqrt(sum / s.size());
}

// The parts of a recipe file that the tests need. Each entry of outputs is a path below
// SoundManager without its extension, to which the tests add .wav.
struct Recipe {
  std::string title, kind;
  std::vector<std::string> outputs;
};

std::vector<Recipe> Recipes() {
  std::vector<Recipe> out;
  for (const auto& e : fs::directory_iterator(kRecipes)) {
    if (e.path().extension() != ".json") continue;
    std::ifstream in(e.path());
    const auto j = nlohmann::json::parse(in);
    // A missing title or outputs throws and so fails the test that asked. A missing kind counts as
    // an effect, which puts the clip under the shortest length limits.
    out.push_back({j.at("title"), j.value("kind", "effect"), j.at("outputs").get<std::vector<std::string>>()});
  }
  // Directory order is unspecified, so sorting by title keeps the order of checks and failure
  // messages the same on every machine.
  std::sort(out.begin(), out.end(), [](const Recipe& a, const Recipe& b) { return a.title < b.title; });
  return out;
}

}  // namespace

TEST(GeneratedSounds, EveryRecipeRendersAPlausibleAudibleClip) {
  AudioClips::SetRoot(LD_ASSETS_DIR);
  const auto recipes = Recipes();
  // Without this an empty recipe directory would pass, since the loops below would check nothing.
  ASSERT_FALSE(recipes.empty());
  for (const Recipe& r : recipes) {
    SCOPED_TRACE(r.title);
    for (const auto& output : r.outputs) {
      const auto clip = AudioClip::LoadFromWav(fs::path(LD_ASSETS_DIR) / "SoundManager" / (output + ".wav"));
      ASSERT_NE(clip, nullptr) << output;
      const float length = clip->length();
      // The limits depend on the kind: 30 to 120 s for music, 5 to 30 s for ambience and 0.02 to 4
      // s for everything else, so a kind with an unknown name is held to the effect limits.
      if (r.kind == "music") {
        EXPECT_GE(length, 30.f);
        EXPECT_LE(length, 120.f);
      } else if (r.kind == "ambience") {
        EXPECT_GE(length, 5.f);
        EXPECT_LE(length, 30.f);
      } else {
        EXPECT_GE(length, 0.02f);
        EXPECT_LE(length, 4.f);
      }
      const auto data = clip->data();
      float peak = 0;
      for (float x : data) peak = std::max(peak, std::fabs(x));
      // Peak and average are both needed. A single sample of 0.5 among 10000 silent ones passes
      // the peak check, but its RMS is only 0.005 and fails the next one.
      EXPECT_GT(peak, 0.2f);
      EXPECT_GT(Rms(data), 0.01);
    }
  }
}

TEST(GeneratedSounds, MusicLoopsWithoutASeam) {
  for (const Recipe& r : Recipes()) {
    // Only music is tested for looping, and only the first output of each recipe.
    if (r.kind != "music") continue;
    SCOPED_TRACE(r.title);
    const auto clip = AudioClip::LoadFromWav(fs::path(LD_ASSETS_DIR) / "SoundManager" / (r.outputs[0] + ".wav"));
    ASSERT_NE(clip, nullptr);
    const auto s = clip->data();
    ASSERT_GT(s.size(), 1000u);
    // The jump from the last sample back to the first must be no bigger than the jumps the
    // track makes anyway; a cut-off tail or a restarted pad would stand far above them.
    std::vector<float> jumps;
    for (size_t i = 1; i < s.size(); ++i) jumps.push_back(std::fabs(s[i] - s[i - 1]));
    // Finds the 99th percentile without a full sort. With 1000 jumps, index 990 receives the value
    // it would have in sorted order, so the rare sharp attacks above it do not set the limit.
    std::nth_element(jumps.begin(), jumps.begin() + jumps.size() * 99 / 100, jumps.end());
    const float typical = jumps[jumps.size() * 99 / 100];
    // The floor of 0.02 keeps a very smooth track from failing over a step too small to matter.
    // With a typical jump of 0.005 the seam may still be 0.02, while with 0.05 it may be 0.05.
    EXPECT_LE(std::fabs(s.front() - s.back()), std::max(typical, 0.02f));
    // Loudness on both sides of the seam is alike: no fade-out or fade-in at the loop point.
    const size_t w = clip->frequency() / 2;
    // Takes the first and the last w samples, the two stretches that are heard back to back when
    // the track repeats.
    const double head = Rms(s.subspan(0, w)), tail = Rms(s.subspan(s.size() - w, w));
    // Neither side may be more than five times as loud as the other. Both directions are tested,
    // because a fade-in lowers the head and a fade-out lowers the tail. Two silent ends fail too,
    // as 0 is not greater than 0.
    EXPECT_GT(head, 0.2 * tail);
    EXPECT_GT(tail, 0.2 * head);
  }
}

// The sound manager's clip names, by title; three titles have no clip of their own.
TEST(GeneratedSounds, EveryTitledClipIsWhereTheSoundManagerLooks) {
  AudioClips::SetRoot(LD_ASSETS_DIR);
  // Paths are relative to SoundManager and carry no extension, the form AudioClips::Load expects
  // once the prefix is added below. A clip that is renamed or moved has to be changed here as
  // well.
  const std::vector<std::string> paths = {
      "Sounds/foley_soldier_gear_equipment_rattle_movement_light_10", "Sounds/collect_item_sparkle_pop_07",
      "Sounds/chime_bell_positive_ring_03", "Sounds/whoosh_slow_deep_10", "Sounds/DM-CGS-12", "Sounds/money",
      "Sounds/DM-CGS-05", "Sounds/DM-CGS-28", "Sounds/DM-CGS-19", "Sounds/DM-CGS-04", "Sounds/DM-CGS-09",
      "Sounds/DM-CGS-10", "Sounds/DM-CGS-47", "Sounds/DM-CGS-46", "Sounds/DM-CGS-49", "Sounds/DM-CGS-39",
      "Sounds/DM-CGS-43", "Sounds/Zvuki_morya", "Sounds/getHit1", "Sounds/getHit2", "Sounds/getHit3",
      "Sounds/getHit4", "Sounds/death1", "Sounds/death2", "Sounds/fishing_death", "Sounds/fishing_death2",
      "Sounds/drop_to_water1", "Music/Happy", "Music/Underwater/Black_Swan_Belvoranst",
      "Music/Underwater/Calm_Mirelosk", "Music/Underwater/Chee_Zee_Jungle_Primal_Drive_Varnekkel",
      "Music/Underwater/Drums_of_the_Deep_Varnekkel", "Music/Underwater/Footsteps_Underwater_Jorvath",
      "Music/Underwater/Fortress_Europe_Dresmol", "Music/Underwater/New_Composition_2",
      "Music/Underwater/Water_Lillies_Quorvane", "Music/Island/Bohemian_Beach_Haltrevo", "Music/Island/Happy",
      "Music/Island/Plumvaret_Indie_Pop", "Sounds/Chest/punch_grit_wet_impact_01",
      "Sounds/Chest/punch_grit_wet_impact_02", "Sounds/Chest/punch_grit_wet_impact_03",
      "Sounds/Chest/punch_grit_wet_impact_04", "Sounds/Chest/punch_grit_wet_impact_05",
      "Sounds/Chest/punch_grit_wet_impact_06", "Sounds/Chest/explosion_large_no_tail_01",
      // played by plain name by the tournament countdown
      "Sounds/pik", "Sounds/pikShoot", "Sounds/shoot"};
  // EXPECT lets the loop go on, so one run names every path that fails to load.
  for (const auto& p : paths) EXPECT_NE(AudioClips::Load("SoundManager/" + p), nullptr) << p;
}

TEST(GeneratedSounds, EveryTitleHasARecipeNamedAfterIt) {
  // These are titles, not clip paths. The recipe's file name must equal the title, letter case
  // included where the file system tells it apart: money needs recipes/money.json. The title
  // stored inside the JSON is not compared here.
  const char* titles[] = {"appear", "getHit", "attack", "death", "congrat", "money", "wrong", "clickSilent",
                          "showVictory", "getSpinWin", "clickLoud", "reload", "harpoonBroken",
                          "openExternalTrigger2", "putOnClothes", "putOffClothes", "shoot1", "shoot2", "shoot3",
                          "zvuki_morya", "getHit1", "getHit2", "getHit3", "getHit4", "death1", "death2", "win1",
                          "win2", "dropToWater", "menuMusic", "upgrade", "underwater_music1", "underwater_music2",
                          "underwater_music3", "underwater_music4", "underwater_music5", "underwater_music6",
                          "underwater_music7", "underwater_music8", "island_music_1", "island_music_2",
                          "island_music_3", "punch1", "punch2", "punch3", "punch4", "punch5", "punch6",
                          "explosion"};
  for (const char* t : titles) EXPECT_TRUE(fs::exists(kRecipes / (std::string(t) + ".json"))) << t;
}

TEST(GeneratedSounds, SettingsAssetNamesTheMixerGroupsItRoutesTo) {
  std::ifstream in(fs::path(LD_ASSETS_DIR) / "SoundManager/SoundManagerSettings.json");
  ASSERT_TRUE(in);
  const auto j = nlohmann::json::parse(in);
  std::vector<std::string> groups;
  // Collects the names of the groups the mixer defines, so that the two routing keys below can be
  // looked up among them. A group without a name throws and fails the test.
  for (const auto& g : j.at("AudioMixer").at("groups")) groups.push_back(g.at("name"));
  for (const char* key : {"MusicAudioMixerGroup", "SoundAudioMixerGroup"})
    EXPECT_NE(std::find(groups.begin(), groups.end(), j.at(key).get<std::string>()), groups.end()) << key;
  AudioClips::SetRoot(LD_ASSETS_DIR);
  // These entries are complete resource paths, so no SoundManager prefix is added, unlike in the
  // list of titled clips.
  for (const auto& clip : j.at("PreloadedLoadedClips")) EXPECT_NE(AudioClips::Load(clip.get<std::string>()), nullptr);
  // Pins values in the settings file, so changing the fade time or the auto pause there means
  // changing this test too.
  EXPECT_EQ(j.at("MusicFadeTime"), 2);
  EXPECT_EQ(j.at("AutoPause"), true);
}
