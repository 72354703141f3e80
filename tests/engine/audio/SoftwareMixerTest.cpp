/*
 * Drives SoftwareMixer directly, with no engine or device: the tests fill in AudioVoice fields,
 * add the voice to a mixer and measure what Mix writes. Test and mixer share the voice, so a test
 * can read its position and see playing turn false at the end of the clip. Energy reports the mean
 * square of each channel, so a gain shows up squared in every expected factor. The last tests
 * route a voice through AudioMixer groups and build such groups from JSON.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoftwareMixer.h"

#include <nlohmann/json.hpp>

namespace {

constexpr int kRate = 44100;

// A mono sine. With the default amplitude of 0.5 its mean square is 0.125 before panning, whatever
// the frequency, so tones of different pitch can be compared by energy.
std::shared_ptr<AudioClip> Tone(float hz, float seconds, int rate = kRate, float amp = 0.5f) {
  std::vector<float> s(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = amp * std::sin(2 * 3.14159265f * hz * i / rate);
  return AudioClip::Create("tone", 1, rate, std::move(s));
}

std::shared_ptr<AudioVoice> Playing(std::shared_ptr<AudioClip> clip) {
  auto v = std::make_shared<AudioVoice>();
  v->clip = std::move(clip);
  v->playing = true;
  return v;
}

struct Rendered {
  double left = 0, right = 0;
};

// Mixing moves the voices on, so a second call on the same mixer hears the next stretch of the
// clip, not the same one again.
Rendered Energy(SoftwareMixer& mixer, int frames, SoftwareMixer::Listener listener = {}) {
  std::vector<float> out(2 * frames);
  mixer.Mix(out.data(), frames, kRate, listener);
  Rendered r;
  for (int i = 0; i < frames; ++i) {
    r.left += out[2 * i] * out[2 * i];
    r.right += out[2 * i + 1] * out[2 * i + 1];
  }
  r.left /= frames;
  r.right /= frames;
  return r;
}

}  // namespace

TEST(SoftwareMixer, LowPassTakesTheEnergyOutOfAHighTone) {
  SoftwareMixer plain, filtered;
  auto clip = Tone(6000, 1);
  plain.Add(Playing(clip));
  auto v = Playing(clip);
  v->lowPass = true;
  v->cutoffFrequency = 500;
  filtered.Add(v);
  const double before = Energy(plain, kRate / 2).left, after = Energy(filtered, kRate / 2).left;
  EXPECT_GT(before, 0.05);
  // The tone is 12 times the cutoff, so nearly all its energy must go; the bound allows 2%.
  EXPECT_LT(after, before * 0.02);
  // A low tone passes the same filter almost untouched.
  SoftwareMixer low;
  auto lv = Playing(Tone(100, 1));
  lv->lowPass = true;
  lv->cutoffFrequency = 500;
  low.Add(lv);
  // Comparing with the unfiltered 6000 Hz tone works because both have the same amplitude.
  EXPECT_GT(Energy(low, kRate / 2).left, 0.9 * before);
}

TEST(SoftwareMixer, PitchResamplesAndScalesTheLength) {
  struct Case {
    float pitch;
    int clipRate;
    double expectedSeconds;
  };
  // The length is the clip's second divided by pitch. The last case plays a 22050 Hz clip into a
  // 44100 Hz mix and must still last one second, so the clip's own rate counts as well.
  for (const Case c : {Case{1, kRate, 1.0}, Case{2, kRate, 0.5}, Case{0.5f, kRate, 2.0}, Case{1, 22050, 1.0}}) {
    SCOPED_TRACE(c.pitch);
    SoftwareMixer mixer;
    auto v = Playing(Tone(440, 1, c.clipRate));
    v->pitch = c.pitch;
    mixer.Add(v);
    // A block is 10 ms. The end of the voice is noticed only between blocks, hence the tolerance
    // of 0.011 s, just over one block.
    const int block = 441;
    int blocks = 0;
    // The cap of 1000 blocks, or 10 s, ends the loop if the voice never stops.
    while (v->playing && blocks < 1000) {
      // A null output still moves the voices on, so the length can be measured without a buffer.
      mixer.Mix(nullptr, block, kRate, {});
      ++blocks;
    }
    EXPECT_NEAR(blocks * block / double(kRate), c.expectedSeconds, 0.011);
  }
}

TEST(SoftwareMixer, LoopingVoiceNeverEnds) {
  SoftwareMixer mixer;
  auto v = Playing(Tone(440, 0.1f));
  v->loop = true;
  mixer.Add(v);
  // 20 blocks of 2205 frames are one second, ten times the clip. Checking each block, not only the
  // total, would reveal a gap where the clip wraps.
  for (int i = 0; i < 20; ++i) EXPECT_GT(Energy(mixer, 2205).left, 0.05);
  EXPECT_TRUE(v->playing);
}

TEST(SoftwareMixer, PanMuteVolumeAndListenerShapeTheOutput) {
  struct Case {
    const char* what;
    float pan, volume, listenerVolume;
    bool mute;
    double leftFactor, rightFactor;  // of a centred voice at full volume
  };
  // Factors are energies, so half volume gives 0.5 * 0.5 = 0.25. A hard pan doubles the energy on
  // one side and empties the other, which keeps the sum of both equal to that of the centred
  // voice.
  const Case cases[] = {
      {"centre", 0, 1, 1, false, 1, 1},        {"hard left", -1, 1, 1, false, 2, 0},
      {"hard right", 1, 1, 1, false, 0, 2},    {"half volume", 0, 0.5f, 1, false, 0.25, 0.25},
      {"listener half", 0, 1, 0.5f, false, 0.25, 0.25}, {"muted", 0, 1, 1, true, 0, 0},
  };
  SoftwareMixer ref;
  ref.Add(Playing(Tone(440, 1)));
  const double centre = Energy(ref, 4410).left;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SoftwareMixer mixer;
    auto v = Playing(Tone(440, 1));
    v->panStereo = c.pan;
    v->volume = c.volume;
    v->mute = c.mute;
    mixer.Add(v);
    const auto e = Energy(mixer, 4410, {false, c.listenerVolume});
    // The small constant keeps the tolerance above zero whatever the reference is.
    EXPECT_NEAR(e.left, centre * c.leftFactor, centre * 0.02 + 1e-9);
    EXPECT_NEAR(e.right, centre * c.rightFactor, centre * 0.02 + 1e-9);
    EXPECT_TRUE(v->playing) << "a muted voice still plays on";
  }
}

TEST(SoftwareMixer, ListenerPauseHoldsAllButExemptVoices) {
  SoftwareMixer mixer;
  auto held = Playing(Tone(440, 1));
  auto exempt = Playing(Tone(440, 1));
  exempt->ignoreListenerPause = true;
  mixer.Add(held);
  mixer.Add(exempt);
  const auto e = Energy(mixer, 4410, {true, 1});
  EXPECT_EQ(held->position, 0);
  EXPECT_GT(exempt->position, 0);
  // Sound must still come out, so the listener's pause holds single voices and does not silence
  // the whole mix.
  EXPECT_GT(e.left, 0.05);
}

TEST(SoftwareMixer, GroupVolumeInDecibelsAppliesThroughTheTree) {
  auto mixer = AudioMixer::CreateDefault();
  AudioMixerGroup* music = mixer->FindGroup("Music");
  ASSERT_NE(music, nullptr);
  SoftwareMixer plain, routed;
  plain.Add(Playing(Tone(440, 1)));
  auto v = Playing(Tone(440, 1));
  v->output = music;
  routed.Add(v);
  const double reference = Energy(plain, 4410).left;
  // -6.0206 dB is an amplitude of 10^(-6.0206 / 20) = 0.5 and so a quarter of the energy.
  EXPECT_TRUE(mixer->SetFloat("MusicVolume", -6.0206f));
  EXPECT_NEAR(Energy(routed, 4410).left, reference * 0.25, reference * 0.01);
  EXPECT_TRUE(mixer->SetFloat("MasterVolume", -80));
  // Exactly 0 is expected, so -80 dB has to count as silence: taken as a plain gain it would be
  // 0.0001 and leave a trace. The voice is routed to Music, so this also shows the parent's volume
  // reaching it.
  EXPECT_EQ(Energy(routed, 4410).left, 0);
  float value = 0;
  EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
  // The parameter keeps its own value; the change to the master volume does not show in it.
  EXPECT_FLOAT_EQ(value, -6.0206f);
  EXPECT_FALSE(mixer->SetFloat("NoSuchParameter", 1));
  EXPECT_FALSE(mixer->GetFloat("NoSuchParameter", value));
}

TEST(AudioMixer, BuildsGroupsAndParametersFromJson) {
  const auto j = nlohmann::json::parse(R"({
    "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master", "volume": -3},
               {"name": "Sound"}, {"name": "Ui", "parent": "Sound"}, {"parent": "Master"}],
    "exposedParameters": [{"name": "SoundLowPass", "group": "Sound", "target": "lowpass", "value": 22000},
                          {"name": "Broken", "group": "Nope"}]})");
  auto mixer = AudioMixer::FromJson(j);
  ASSERT_NE(mixer->FindGroup("Ui"), nullptr);
  EXPECT_EQ(mixer->FindGroup("Ui")->parent(), mixer->FindGroup("Sound"));
  EXPECT_FLOAT_EQ(mixer->FindGroup("Music")->volume(), -3);
  // Sound names no parent in the JSON and is still found below Master. The two matches are Sound
  // and its child Ui.
  EXPECT_EQ(mixer->FindMatchingGroups("Master/Sound").size(), 2u);
  EXPECT_TRUE(mixer->SetFloat("SoundLowPass", 700));
  EXPECT_FLOAT_EQ(mixer->FindGroup("Sound")->lowPassCutoff(), 700);
  // Clearing gives the parameter back the value from the JSON, 22000, in place of the 700 set
  // above.
  EXPECT_TRUE(mixer->ClearFloat("SoundLowPass"));
  EXPECT_FLOAT_EQ(mixer->FindGroup("Sound")->lowPassCutoff(), 22000);
  float v;
  // A parameter whose group does not exist is not exposed, and the rest of the mixer is still
  // built.
  EXPECT_FALSE(mixer->GetFloat("Broken", v));
}
