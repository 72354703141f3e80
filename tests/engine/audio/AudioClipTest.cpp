/*
 * Builds small WAV files byte by byte, writes them to the temp directory and checks how AudioClip
 * decodes, refuses, unloads and reloads them. Wav makes the bytes and Write puts them on disk, so
 * a test can damage exact header offsets before the loader sees the file. The AudioClips tests
 * then load by resource path below a root directory. That root and the clip cache are static and
 * outlive a test, so the tests set the root they need.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Debug.h"
#include "engine/testing/TestEngine.h"

namespace fs = std::filesystem;

namespace {

// Produces a 44 byte header followed by data: 12 bytes of RIFF and WAVE, 24 for the fmt chunk and
// 8 for the data chunk header. Tests that patch or cut by offset rely on this layout, which holds
// only while listChunkFirst is false.
std::vector<uint8_t> Wav(int format, int channels, int rate, int bits, const std::vector<uint8_t>& data,
                         bool listChunkFirst = false) {
  std::vector<uint8_t> b;
  auto put = [&](const void* p, size_t n) { b.insert(b.end(), (const uint8_t*)p, (const uint8_t*)p + n); };
  auto u32 = [&](uint32_t v) { put(&v, 4); };
  auto u16 = [&](uint16_t v) { put(&v, 2); };
  put("RIFF", 4);
  // The RIFF size is left at zero, so the decoding tests also show that the loader does not depend
  // on it.
  u32(0);
  put("WAVE", 4);
  if (listChunkFirst) {
    put("LIST", 4);
    u32(3);
    put("abc\0", 4);  // odd size, padded
  }
  put("fmt ", 4);
  u32(16);
  u16(format);
  u16(channels);
  u32(rate);
  // Bytes per second: 8000 Hz, 2 channels and 16 bits give 32000.
  u32(rate * channels * bits / 8);
  u16(channels * bits / 8);
  u16(bits);
  put("data", 4);
  u32(static_cast<uint32_t>(data.size()));
  put(data.data(), data.size());
  return b;
}

fs::path Write(const std::string& name, const std::vector<uint8_t>& bytes) {
  const fs::path p = fs::temp_directory_path() / ("audioclip_test_" + name);
  // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
  // before its path is returned. A second call with the same name replaces the file.
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return p;
}

}  // namespace

TEST(AudioClip, DecodesEveryPcmLayout) {
  const float half = 0.5f;
  uint8_t f32[4];
  std::memcpy(f32, &half, 4);
  struct Case {
    const char* name;
    int format, channels, bits;
    std::vector<uint8_t> data;
    float first;
    int frames;
  };
  // Each row encodes 0.5 as its first sample. In u8 that is (192 - 128) / 128, in s16 0x4000 /
  // 0x8000, in s24 0x400000 / 0x800000. The stereo row has the same four bytes as the mono one but
  // yields one frame instead of two.
  const Case cases[] = {
      {"u8", 1, 1, 8, {192, 64}, 0.5f, 2},
      {"s16", 1, 1, 16, {0x00, 0x40, 0x00, 0xC0}, 0.5f, 2},
      {"s16 stereo", 1, 2, 16, {0x00, 0x40, 0x00, 0xC0}, 0.5f, 1},
      {"s24", 1, 1, 24, {0x00, 0x00, 0x40}, 0.5f, 1},
      {"f32", 3, 1, 32, {f32[0], f32[1], f32[2], f32[3]}, 0.5f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With the extra chunk in front, fmt no longer starts at byte 12, so the loader has to walk
    // the chunks, including the pad byte after an odd size.
    for (bool list : {false, true}) {
      auto clip = AudioClip::LoadFromWav(Write(c.name, Wav(c.format, c.channels, 8000, c.bits, c.data, list)));
      ASSERT_NE(clip, nullptr);
      EXPECT_EQ(clip->channels(), c.channels);
      EXPECT_EQ(clip->frequency(), 8000);
      EXPECT_EQ(clip->samples(), c.frames);
      EXPECT_NEAR(clip->data()[0], c.first, 1e-3);
      EXPECT_TRUE(clip->loaded());
    }
  }
}

TEST(AudioClip, RefusesDamagedFilesWithAnErrorLine) {
  auto good = Wav(1, 1, 8000, 16, {0, 0, 0, 0});
  auto cut = good;
  cut.resize(cut.size() - 3);  // data chunk claims more than is there
  // Byte 36 is where the data chunk header starts, so this file ends right after a valid fmt
  // chunk.
  auto noData = std::vector<uint8_t>(good.begin(), good.begin() + 36);
  auto forgedSize = good;
  // Bytes 16 and 17 are the low half of the fmt chunk size, which becomes 65535 in a file of 48
  // bytes.
  forgedSize[16] = 0xFF;  // fmt chunk larger than the file
  forgedSize[17] = 0xFF;
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {{"empty", {}},
                        {"not riff", std::vector<uint8_t>(44, 'x')},
                        {"cut", cut},
                        {"no data", noData},
                        {"forged size", forgedSize},
                        {"three channels", Wav(1, 3, 8000, 16, {0, 0, 0, 0, 0, 0})},
                        {"12 bits", Wav(1, 1, 8000, 12, {0, 0})}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case keeps the counts apart. Exactly one error line is expected, so
    // reporting a failure twice breaks the test as well.
    Debug::LogCapture log;
    EXPECT_EQ(AudioClip::LoadFromWav(Write("bad", c.bytes)), nullptr);
    EXPECT_EQ(log.Count(Debug::LogType::Error), 1);
  }
}

TEST(AudioClip, UnloadAndReloadKeepTheLength) {
  const fs::path p = Write("reload.wav", Wav(1, 1, 8000, 16, std::vector<uint8_t>(1600, 0x10)));
  auto clip = AudioClip::LoadFromWav(p);
  ASSERT_NE(clip, nullptr);
  // 1600 bytes of 16-bit mono are 800 samples, and 800 / 8000 is 0.1 s.
  EXPECT_FLOAT_EQ(clip->length(), 0.1f);
  EXPECT_TRUE(clip->UnloadAudioData());
  EXPECT_EQ(clip->loadState(), AudioDataLoadState::Unloaded);
  EXPECT_TRUE(clip->data().empty());
  EXPECT_TRUE(clip->LoadAudioData());
  EXPECT_EQ(clip->samples(), 800);
  // A clip made in memory cannot be read back, so it refuses to let go of its data.
  auto made = AudioClip::Create("made", 1, 8000, std::vector<float>(80, 0.1f));
  EXPECT_FALSE(made->UnloadAudioData());
  EXPECT_TRUE(made->loaded());
}

TEST(AudioClips, LoadsByResourcePathAndRefusesEscapes) {
  const fs::path root = fs::temp_directory_path() / "audioclips_root";
  fs::create_directories(root / "SoundManager/Sounds");
  // 46 is the 44 byte header plus one 16-bit sample; it must follow any change to the data given
  // here.
  std::ofstream(root / "SoundManager/Sounds/beep.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(Wav(1, 1, 8000, 16, {0, 0x40}).data()), 46);
  // Clips cached under another root would otherwise answer for the same path.
  AudioClips::Clear();
  AudioClips::SetRoot(root);
  auto a = AudioClips::Load("SoundManager/Sounds/beep");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->name(), "beep");
  EXPECT_EQ(AudioClips::Load("SoundManager/Sounds/beep"), a) << "one clip per path";
  EXPECT_EQ(AudioClips::Load("SoundManager/Sounds/none"), nullptr);
  // Capturing starts after the load of the absent clip, so only the two paths that leave the root
  // are counted.
  Debug::LogCapture log;
  EXPECT_EQ(AudioClips::Load("../outside"), nullptr);
  EXPECT_EQ(AudioClips::Load("/etc/passwd"), nullptr);
  EXPECT_EQ(log.Count(Debug::LogType::Error), 2);
  // Puts the shared state back, so later tests load from the real assets.
  AudioClips::Clear();
  AudioClips::SetRoot(LD_ASSETS_DIR);
}

TEST(AudioClips, AsyncLoadCompletesOnALaterFrame) {
  TestEngine t;
  AudioClips::SetRoot(LD_ASSETS_DIR);
  auto request = AudioClips::LoadAsync("SoundManager/Sounds/money");
  // A clip that does not exist must also finish its request, with a null asset, or a caller
  // waiting on isDone would wait forever.
  auto missing = AudioClips::LoadAsync("SoundManager/Sounds/no_such_clip");
  EXPECT_FALSE(request->isDone());
  t.Step();
  ASSERT_TRUE(request->isDone());
  ASSERT_NE(request->asset(), nullptr);
  EXPECT_EQ(request->asset()->name(), "money");
  EXPECT_TRUE(missing->isDone());
  EXPECT_EQ(missing->asset(), nullptr);
}
