/*
 * Turns sound files and raw samples into clips of interleaved floats, and lets a file-backed clip
 * drop its samples and read them back. For a WAV, the whole file is read into memory, its chunks
 * are walked up to the sample data, and that is converted to floats. WAV loads and in-memory clips
 * both end in Create, which sets the layout, the frame count and the loaded state. Only a clip
 * that remembers its file can be unloaded.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace {

std::vector<uint8_t> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Builds the little-endian value byte by byte, so host byte order and alignment do not matter. The
// top byte is widened first because 128 or more shifted by 24 does not fit a signed int.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

struct Wav {
  int channels = 0, frequency = 0;
  std::vector<float> data;
};

// Every length read from the file is checked against what is left of it, so a cut or forged
// file fails cleanly instead of reading past the buffer.
bool ParseWav(const std::vector<uint8_t>& bytes, Wav& out, std::string& error) {
  const size_t n = bytes.size();
  if (n < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return false;
  }
  int format = 0, bits = 0;
  bool haveFmt = false;
  size_t pos = 12;
  while (pos + 8 <= n) {
    const uint8_t* chunk = bytes.data() + pos;
    const uint32_t size = U32(chunk + 4);
    const size_t body = pos + 8;
    // The loop condition guarantees body <= n, so this subtraction cannot wrap, whereas body +
    // size could where size_t is 32 bits.
    if (size > n - body) {
      error = "chunk runs past the end of the file";
      return false;
    }
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16) {
        error = "fmt chunk too short";
        return false;
      }
      const uint8_t* f = bytes.data() + body;
      format = U16(f);
      out.channels = U16(f + 2);
      // A rate beyond the int range turns negative here and is rejected by the range check at the
      // data chunk.
      out.frequency = static_cast<int>(U32(f + 4));
      bits = U16(f + 14);
      if (format == 0xFFFE && size >= 26) format = U16(f + 24);  // extensible: the sub-format's tag
      haveFmt = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFmt) {
        error = "data chunk before fmt chunk";
        return false;
      }
      if (out.channels < 1 || out.channels > 2 || out.frequency < 1000 || out.frequency > 192000) {
        error = fmt::format("unsupported layout: {} channels at {} Hz", out.channels, out.frequency);
        return false;
      }
      const uint8_t* d = bytes.data() + body;
      const bool pcm = format == 1, flt = format == 3;
      if (!(pcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) && !(flt && bits == 32)) {
        error = fmt::format("unsupported sample format {} with {} bits", format, bits);
        return false;
      }
      const size_t step = bits / 8;
      // Keeps whole frames only: 10 bytes of 16-bit stereo give 10 / 2 / 2 = 2 frames, so 4
      // samples, and the last 2 bytes are dropped.
      const size_t count = (size / step / out.channels) * out.channels;
      out.data.resize(count);
      for (size_t i = 0; i < count; ++i) {
        const uint8_t* s = d + i * step;
        float v = 0;
        if (flt) {
          std::memcpy(&v, s, 4);
        } else if (bits == 8) {
          // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -1 and 255 about
          // 0.992.
          v = (s[0] - 128) / 128.f;
        } else if (bits == 16) {
          v = static_cast<int16_t>(U16(s)) / 32768.f;
        } else if (bits == 24) {
          // Places the three bytes at the top of a 32-bit value so the sample's sign bit becomes
          // the int's. Bytes 00 00 80 give -2147483648, which scales to -1.
          const int32_t x = static_cast<int32_t>((s[0] << 8) | (s[1] << 16) | (static_cast<uint32_t>(s[2]) << 24));
          v = static_cast<float>(x / 2147483648.0);
        } else {
          v = static_cast<float>(static_cast<int32_t>(U32(s)) / 2147483648.0);
        }
        out.data[i] = v;
      }
      return true;
    }
    // Chunks are padded to an even length without the pad byte being counted in size, so a 5-byte
    // body is followed by the next chunk 6 bytes on.
    pos = body + size + (size & 1);
  }
  error = "no data chunk";
  return false;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency, std::vector<float> samples) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  // At least 1, because the frame count below divides by it.
  clip->channels_ = channels < 1 ? 1 : channels;
  clip->frequency_ = frequency;
  clip->frames_ = static_cast<int>(samples.size() / clip->channels_);
  clip->data_ = std::move(samples);
  clip->state_ = AudioDataLoadState::Loaded;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::CreateFromInt16(std::string name, int channels, int frequency,
                                                      std::span<const int16_t> samples) {
  std::vector<float> f(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) f[i] = samples[i] / 32768.f;
  return Create(std::move(name), channels, frequency, std::move(f));
}

std::shared_ptr<AudioClip> AudioClip::FromDecoded(const std::filesystem::path& file, int channels, int frequency,
                                                  std::vector<float> data) {
  auto clip = Create(file.stem().string(), channels, frequency, std::move(data));
  clip->file_ = file;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFromWav(const std::filesystem::path& file) {
  const auto bytes = ReadFile(file);
  Wav wav;
  // Remains the message when no bytes were read, which covers both a file that cannot be opened
  // and an empty one.
  std::string error = "cannot read the file";
  if (bytes.empty() || !ParseWav(bytes, wav, error)) {
    Debug::LogError(fmt::format("AudioClip: {}: {}", file.string(), error));
    return nullptr;
  }
  return FromDecoded(file, wav.channels, wav.frequency, std::move(wav.data));
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::filesystem::path& file) {
  const std::string ext = file.extension().string();
  if (ext == ".ogg") return LoadFromOgg(file);
  return LoadFromWav(file);
}

// Decodes into a temporary clip and moves the result into this one, so everyone sharing the clip
// sees the data return. A failed decode leaves the layout as it was, and a later call tries again.
bool AudioClip::LoadAudioData() {
  if (state_ == AudioDataLoadState::Loaded) return true;
  if (file_.empty()) return false;
  state_ = AudioDataLoadState::Loading;
  auto fresh = LoadFromFile(file_);
  if (!fresh) {
    state_ = AudioDataLoadState::Failed;
    return false;
  }
  data_ = std::move(fresh->data_);
  channels_ = fresh->channels_;
  frequency_ = fresh->frequency_;
  frames_ = fresh->frames_;
  state_ = AudioDataLoadState::Loaded;
  return true;
}

bool AudioClip::UnloadAudioData() {
  // A clip made in memory has nowhere to read its data back from, so it keeps it.
  if (file_.empty()) return false;
  data_.clear();
  data_.shrink_to_fit();
  state_ = AudioDataLoadState::Unloaded;
  return true;
}
