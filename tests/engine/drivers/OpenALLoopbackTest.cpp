// What OpenAL actually plays, heard through its loopback renderer: no sound card needed.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/drivers/openal/OpenALAudioDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestEngine.h"

namespace {

constexpr int kRate = 44100;

std::shared_ptr<AudioClip> Tone(float seconds) {
  std::vector<float> s(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(2 * 3.14159265f * 440 * i / kRate);
  return AudioClip::Create("tone", 1, kRate, std::move(s));
}

class OpenALLoopback : public testing::Test {
 protected:
  void SetUp() override {
    device_ = std::shared_ptr<OpenALAudioDevice>(OpenALAudioDevice::Open(OpenALAudioDevice::Mode::Loopback, kRate));
    // Without the loopback extension nothing here can be checked: that is a failure, not a skip.
    ASSERT_NE(device_, nullptr) << "ALC_SOFT_loopback is required";
    AudioSystem::Get()->SetDevice(device_);
    source_ = GameObject::Create("src")->AddComponent<AudioSource>();
    source_->SetPlayOnAwake(false);
    source_->SetLoop(true);
    source_->SetClip(Tone(1));
  }

  // Runs a few frames, then renders what OpenAL plays of them.
  double HeardRms() {
    t_.Step(6);
    std::vector<float> out(2 * 4410);
    EXPECT_TRUE(device_->RenderLoopback(out.data(), 4410));
    double sum = 0;
    for (float x : out) sum += static_cast<double>(x) * x;
    return std::sqrt(sum / out.size());
  }

  TestEngine t_;
  std::shared_ptr<OpenALAudioDevice> device_;
  AudioSource* source_ = nullptr;
};

}  // namespace

TEST_F(OpenALLoopback, HearsAPlayingClip) {
  source_->Play();
  EXPECT_GT(HeardRms(), 0.1);
}

TEST_F(OpenALLoopback, HearsSilenceWhenNothingPlays) { EXPECT_LT(HeardRms(), 1e-4); }

TEST_F(OpenALLoopback, HearsSilenceWhileTheListenerIsPaused) {
  source_->Play();
  AudioListener::SetPause(true);
  EXPECT_LT(HeardRms(), 1e-4);
  // A source exempt from the pause is heard through it.
  source_->SetIgnoreListenerPause(true);
  HeardRms();
  EXPECT_GT(HeardRms(), 0.1);
}

TEST_F(OpenALLoopback, HearsSilenceFromAMutedSource) {
  source_->SetMute(true);
  source_->Play();
  EXPECT_LT(HeardRms(), 1e-4);
  EXPECT_TRUE(source_->isPlaying());
}
