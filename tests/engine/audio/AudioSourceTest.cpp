/*
 * Runs AudioSource components inside a TestEngine whose virtual clock moves 30 frames a second, so
 * play times can be checked as exact frame counts. NewSource gives a source that is silent until
 * told to play, and FramesPlayed steps the engine until it stops. The last tests put their own
 * device into the AudioSystem to count or measure the mixed samples. An engine has to exist before
 * a source is created, which is why each test starts with one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/drivers/null/NullAudioDevice.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestEngine.h"

namespace {

// One second at the default rate makes 22050 samples. The constant value is enough here because
// these tests look at time and state, not at sound.
std::shared_ptr<AudioClip> Clip(float seconds, int rate = 22050) {
  return AudioClip::Create("clip", 1, rate, std::vector<float>(static_cast<size_t>(seconds * rate), 0.25f));
}

// The component adds itself to a new active object, so play on awake is switched off before the
// clip is set and playback starts only when the test asks for it.
AudioSource* NewSource(std::shared_ptr<AudioClip> clip) {
  auto* s = GameObject::Create("src")->AddComponent<AudioSource>();
  s->SetPlayOnAwake(false);
  s->SetClip(std::move(clip));
  return s;
}

// Frames until the source stops, counting from the frame after Play.
int FramesPlayed(TestEngine& t, AudioSource* s, int limit = 1000) {
  // The result is a difference of frame counts, so frames stepped before the call do not matter.
  const auto start = Time::frameCount();
  t.StepUntil([s] { return !s->isPlaying(); }, limit);
  return static_cast<int>(Time::frameCount() - start);
}

}  // namespace

TEST(AudioSource, PlaysForExactlyTheClipLengthOnTheVirtualClock) {
  struct Case {
    float seconds, pitch;
    int frames;  // at 30 frames a second
  };
  // Frames are seconds / pitch * 30: 1 s at pitch 2 takes 15, and 0.5 s at pitch 0.5 takes 30.
  // Each case gets a new engine, so no voice or clock time carries over.
  for (const Case c : {Case{1.0f, 1, 30}, Case{1.0f, 2, 15}, Case{0.5f, 0.5f, 30}, Case{0.1f, 1, 3}}) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s at pitch " << c.pitch);
    TestEngine t;
    AudioSource* s = NewSource(Clip(c.seconds));
    s->SetPitch(c.pitch);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(FramesPlayed(t, s), c.frames);
    EXPECT_FALSE(s->isPlaying());
  }
}

TEST(AudioSource, PauseAndListenerPauseHoldThePosition) {
  TestEngine t;
  AudioSource* paused = NewSource(Clip(1));
  AudioSource* pausable = NewSource(Clip(1));
  AudioSource* exempt = NewSource(Clip(1));
  exempt->SetIgnoreListenerPause(true);
  for (AudioSource* s : {paused, pausable, exempt}) s->Play();
  t.Step(3);
  paused->Pause();
  EXPECT_FALSE(paused->isPlaying());
  AudioListener::SetPause(true);
  const float held = pausable->time();
  // 60 frames are twice the clip's length, so a source that ignored the pause would have ended by
  // now. That is how the exempt one is told from the held ones.
  t.Step(60);
  EXPECT_FLOAT_EQ(pausable->time(), held);
  EXPECT_FALSE(exempt->isPlaying()) << "an exempt source runs on through the listener's pause";
  AudioListener::SetPause(false);
  paused->UnPause();
  EXPECT_TRUE(paused->isPlaying());
  EXPECT_EQ(FramesPlayed(t, pausable), 27) << "30 frames long, 3 of them played before the pause";
}

TEST(AudioSource, StopRewindsAndPlayRestarts) {
  TestEngine t;
  AudioSource* s = NewSource(Clip(1));
  s->Play();
  t.Step(10);
  // 10 frames are a third of a second, comfortably past the bound.
  EXPECT_GT(s->time(), 0.2f);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0);
  s->Play();
  // The full 30 frames, not the remaining 20, show that Stop dropped the old position.
  EXPECT_EQ(FramesPlayed(t, s), 30);
}

TEST(AudioSource, LoopingSourceKeepsPlayingAndDisableStopsIt) {
  TestEngine t;
  AudioSource* s = NewSource(Clip(0.2f));
  s->SetLoop(true);
  s->Play();
  // The clip lasts 6 frames, so 100 frames take it round more than 16 times.
  t.Step(100);
  EXPECT_TRUE(s->isPlaying());
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
}

TEST(AudioSource, PlayOnAwakeStartsWhenEnabled) {
  TestEngine t;
  GameObject* g = GameObject::Create("a");
  // The object is made inactive before the component is added, so the clip can be set before the
  // source is first enabled. Play on awake is left at its default here.
  g->SetActive(false);
  auto* s = g->AddComponent<AudioSource>();
  s->SetClip(Clip(1));
  EXPECT_FALSE(s->isPlaying());
  g->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
}

TEST(AudioSource, OneShotPlaysOverTheSourceAndEnds) {
  TestEngine t;
  AudioSource* s = NewSource(Clip(2));
  // Play is never called, so isPlaying is true because of the one-shot alone and turns false after
  // its 15 frames, though the source's own clip is 2 s long.
  s->PlayOneShot(Clip(0.5f));
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(FramesPlayed(t, s), 15);
  EXPECT_EQ(s->time(), 0) << "the source's own clip did not move";
}

TEST(AudioSource, PlayClipAtPointRemovesItsObjectWhenDone) {
  TestEngine t;
  AudioSource::PlayClipAtPoint(Clip(0.5f), Vector3(1, 2, 3));
  auto count = [] {
    int n = 0;
    for (GameObject* g : Engine::current()->liveObjects()) n += g->name() == "One shot audio";
    return n;
  };
  EXPECT_EQ(count(), 1);
  // The clip lasts 15 frames: after 14 the object must still be there, and after 16 it must be
  // gone, which leaves one frame for the removal.
  t.Step(14);
  EXPECT_EQ(count(), 1);
  t.Step(2);
  EXPECT_EQ(count(), 0);
}

TEST(AudioSource, NullDeviceReceivesTheEngineClocksTime) {
  TestEngine t;
  auto device = std::make_shared<NullAudioDevice>(48000);
  AudioSystem::Get()->SetDevice(device);
  t.Step(90);
  // One frame at 30 a second is 48000 / 30 = 1600 sample frames, so 90 of them make 144000, or 3
  // s.
  EXPECT_EQ(device->frames(), 90 * 1600);
  EXPECT_DOUBLE_EQ(device->seconds(), 3.0);
}

namespace {
// Keeps what the mixer hands the device, to measure it.
class CaptureDevice final : public AudioDevice {
 public:
  int sampleRate() const override { return 44100; }
  // Each block replaces the one before, so Energy measures only the latest. There are two floats
  // per frame, left and right.
  void Submit(const float* interleaved, int frames) override { heard.assign(interleaved, interleaved + 2 * frames); }
  double Energy() const {
    double e = 0;
    for (float x : heard) e += static_cast<double>(x) * x;
    return heard.empty() ? 0 : e / heard.size();
  }
  std::vector<float> heard;
};
}  // namespace

TEST(AudioLowPassFilter, OnTheSourcesObjectMuffles) {
  TestEngine t;
  auto device = std::make_shared<CaptureDevice>();
  AudioSystem::Get()->SetDevice(device);
  std::vector<float> tone(44100);
  // 7000 whole cycles fit in the one second of samples, so the loop adds no click that would
  // disturb the measurement.
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(2 * 3.14159265f * 7000 * i / 44100);
  AudioSource* s = NewSource(AudioClip::Create("high", 1, 44100, std::move(tone)));
  s->SetLoop(true);
  s->Play();
  t.Step(2);
  const double open = device->Energy();
  auto* filter = s->gameObject()->AddComponent<AudioLowPassFilter>();
  filter->SetCutoffFrequency(700);
  // Two frames are stepped after each change because the device keeps only the second block, which
  // leaves out the first one, where the filter is still settling.
  t.Step(2);
  EXPECT_GT(open, 0.05);
  // The tone lies ten times above the cutoff, where even a first-order low-pass leaves about 1% of
  // the energy.
  EXPECT_LT(device->Energy(), open * 0.02);
  filter->SetEnabled(false);
  t.Step(2);
  EXPECT_NEAR(device->Energy(), open, open * 0.05);
}
