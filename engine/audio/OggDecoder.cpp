// The one translation unit that holds the Vorbis decoder's implementation.
#include <vector>

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#include <stb_vorbis.h>
#pragma GCC diagnostic pop

// The decoder returns the frame count per channel, negative on failure, and hands over an
// interleaved 16-bit buffer that this method must free on both paths; clips with more than two
// channels are refused.
std::shared_ptr<AudioClip> AudioClip::LoadFromOgg(const std::filesystem::path& file) {
  int channels = 0, rate = 0;
  short* pcm = nullptr;
  const int frames = stb_vorbis_decode_filename(file.string().c_str(), &channels, &rate, &pcm);
  if (frames <= 0 || !pcm || channels < 1 || channels > 2) {
    std::free(pcm);
    Debug::LogError(fmt::format("AudioClip: {}: cannot decode Ogg Vorbis", file.string()));
    return nullptr;
  }
  std::vector<float> data(static_cast<size_t>(frames) * channels);
  // Dividing by 32768 maps -32768 to -1 and 32767 to just under 1.
  for (size_t i = 0; i < data.size(); ++i) data[i] = pcm[i] / 32768.f;
  std::free(pcm);
  return FromDecoded(file, channels, rate, std::move(data));
}
