/*
 * Mixes the playing voices in two stages. Mix first renders each audible voice, resampled,
 * filtered and panned, into the output or into the bus of its mixer group, then folds the buses
 * from child to parent into the output and applies the listener's volume. Buses stay in the map
 * between calls because they carry filter memory; only their buffers are cleared. RenderVoice and
 * Advance both move a voice's position by pitch and rate, so a call without an output keeps time
 * too.
 */
#include "engine/audio/SoftwareMixer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265f;

// RBJ low-pass; cut-offs at or above the Nyquist limit leave the signal as it is.
void LowPassCoefficients(float cutoff, float q, int rate, float c[5]) {
  // The ceiling is 0.49 of the rate, 21609 Hz at 44100, which keeps w below pi; the floor on q
  // below keeps alpha finite.
  const float hz = std::clamp(cutoff, 10.f, rate * 0.49f);
  const float w = 2 * kPi * hz / rate;
  const float alpha = std::sin(w) / (2 * std::max(q, 0.1f));
  const float cw = std::cos(w);
  const float a0 = 1 + alpha;
  // Everything is divided by a0, so Filter needs no a0 term: c[0..2] weigh the input, c[3..4] the
  // earlier output.
  c[0] = (1 - cw) / 2 / a0;
  c[1] = (1 - cw) / a0;
  c[2] = c[0];
  c[3] = -2 * cw / a0;
  c[4] = (1 - alpha) / a0;
}

// Handles one sample of one channel, with z as that channel's memory. z[0] must be updated before
// z[1], since it reads the old z[1].
inline float Filter(const float c[5], float z[2], float x) {
  const float y = c[0] * x + z[0];
  z[0] = c[1] * x - c[3] * y + z[1];
  z[1] = c[2] * x - c[4] * y;
  return y;
}

}  // namespace

void SoftwareMixer::Add(const std::shared_ptr<AudioVoice>& voice) {
  // A voice listed twice would be summed twice and move at double speed.
  if (std::find(voices_.begin(), voices_.end(), voice) == voices_.end()) voices_.push_back(voice);
}

void SoftwareMixer::Remove(const AudioVoice* voice) {
  std::erase_if(voices_, [voice](const auto& v) { return v.get() == voice; });
}

void SoftwareMixer::Advance(AudioVoice& v, int frames, int rate) {
  const int length = v.clip->samples();
  // At pitch 1, a 22050 Hz clip mixed at 44100 moves 256 clip frames for 512 output frames. A
  // negative pitch counts as 0, so the voice stands still.
  v.position += static_cast<double>(std::max(0.f, v.pitch)) * v.clip->frequency() / rate * frames;
  if (v.position >= length) {
    if (v.loop && length > 0) {
      // Keeps the overshoot, even past several loops: position 2300 in a clip of 1000 becomes 300.
      v.position = std::fmod(v.position, static_cast<double>(length));
    } else {
      v.playing = false;
      v.position = 0;
    }
  }
}

void SoftwareMixer::RenderVoice(AudioVoice& v, float* out, int frames, int rate) {
  const AudioClip& clip = *v.clip;
  const auto data = clip.data();
  const int length = clip.samples();
  const int ch = clip.channels();
  // With less data than the length claims, nothing is summed but the voice still keeps time. An
  // empty clip ends at once in Advance.
  if (data.size() < static_cast<size_t>(length) * ch || length == 0) {
    Advance(v, frames, rate);
    return;
  }
  const double step = static_cast<double>(std::max(0.f, v.pitch)) * clip.frequency() / rate;
  const float gain = std::clamp(v.volume, 0.f, 1.f);
  // Constant-power pan: the centre keeps both sides at -3 dB, a hard side gets everything.
  const float angle = (std::clamp(v.panStereo, -1.f, 1.f) + 1) * kPi / 4;
  // At the centre both factors come to 1 for full volume; hard left gives about 1.414 and 0.
  const float gl = gain * std::cos(angle) * 1.41421356f, gr = gain * std::sin(angle) * 1.41421356f;
  if (v.lowPass && v.filterFor != v.cutoffFrequency) {
    LowPassCoefficients(v.cutoffFrequency, v.lowpassResonanceQ, rate, v.coeffs);
    v.filterFor = v.cutoffFrequency;
  }
  double pos = v.position;
  for (int i = 0; i < frames; ++i) {
    const int i0 = static_cast<int>(pos);
    const float frac = static_cast<float>(pos - i0);
    int i1 = i0 + 1;
    // The last frame blends towards the first when looping, otherwise with itself, so no read
    // passes the end. At 99.25 in 100 frames, i1 is 0 or 99.
    if (i1 >= length) i1 = v.loop ? 0 : i0;
    float l = data[i0 * ch] + (data[i1 * ch] - data[i0 * ch]) * frac;
    float r = ch == 2 ? data[i0 * ch + 1] + (data[i1 * ch + 1] - data[i0 * ch + 1]) * frac : l;
    if (v.lowPass) {
      l = Filter(v.coeffs, v.filterState[0], l);
      r = ch == 2 ? Filter(v.coeffs, v.filterState[1], r) : l;
    }
    // Mute skips only the summing; filter and position run on, so unmuting picks up where the
    // sound would be.
    if (!v.mute) {
      out[2 * i] += l * gl;
      out[2 * i + 1] += r * gr;
    }
    pos += step;
    if (pos >= length) {
      if (!v.loop) {
        v.playing = false;
        v.position = 0;
        // The rest of the buffer keeps what other voices have already added.
        return;
      }
      pos = std::fmod(pos, static_cast<double>(length));
    }
  }
  v.position = pos;
}

void SoftwareMixer::Mix(float* out, int frames, int rate, const Listener& listener) {
  if (frames <= 0) return;
  if (out) std::fill(out, out + 2 * frames, 0.f);
  for (auto& [group, bus] : buses_) bus.buffer.assign(2 * static_cast<size_t>(frames), 0.f);
  std::vector<AudioMixer*> mixers;
  for (const auto& voice : voices_) {
    AudioVoice& v = *voice;
    // Skipped before startPending is looked at, so a voice paused right after its start still has
    // that frame's grace when it resumes.
    if (!v.playing || v.paused || (listener.paused && !v.ignoreListenerPause)) continue;
    if (v.startPending) {
      v.startPending = false;
      continue;
    }
    // Advance and RenderVoice read the clip unchecked, so a voice without one must stop here.
    if (!v.clip) {
      v.playing = false;
      continue;
    }
    if (!out) {
      Advance(v, frames, rate);
      continue;
    }
    float* target = out;
    if (v.output) {
      BusState& bus = buses_[v.output];
      // A bus made just now by the lookup has an empty buffer; the older ones were sized at the
      // top of the call.
      if (bus.buffer.size() != 2 * static_cast<size_t>(frames)) bus.buffer.assign(2 * static_cast<size_t>(frames), 0.f);
      target = bus.buffer.data();
      if (std::find(mixers.begin(), mixers.end(), v.output->audioMixer()) == mixers.end())
        mixers.push_back(v.output->audioMixer());
    }
    RenderVoice(v, target, frames, rate);
  }
  if (!out) return;
  // Children are made after their parents, so walking each mixer's groups backwards sums every
  // bus into its parent before the parent itself is processed.
  for (AudioMixer* mixer : mixers) {
    const auto groups = mixer->groups();
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
      AudioMixerGroup* g = *it;
      auto found = buses_.find(g);
      if (found == buses_.end()) {
        // A root without a bus received nothing from voices or children, so there is nothing to
        // sum.
        if (!g->parent()) continue;
        found = buses_.emplace(g, BusState{}).first;
        found->second.buffer.assign(2 * static_cast<size_t>(frames), 0.f);
      }
      BusState& bus = found->second;
      const float gain = DecibelsToLinear(g->volume());
      const bool filtered = g->lowPassCutoff() < 22000;
      if (filtered && bus.filterFor != g->lowPassCutoff()) {
        LowPassCoefficients(g->lowPassCutoff(), 1, rate, bus.coeffs);
        bus.filterFor = g->lowPassCutoff();
      }
      float* dest = out;
      if (g->parent()) {
        // This lookup may insert a parent bus and rehash the map; the reference held in bus stays
        // valid, though iterators would not.
        BusState& parent = buses_[g->parent()];
        if (parent.buffer.size() != 2 * static_cast<size_t>(frames)) parent.buffer.assign(2 * static_cast<size_t>(frames), 0.f);
        dest = parent.buffer.data();
      }
      for (int i = 0; i < 2 * frames; ++i) {
        float s = bus.buffer[i];
        // Samples are interleaved, so the lowest bit of i picks the left or right filter memory.
        if (filtered) s = Filter(bus.coeffs, bus.z[i & 1], s);
        dest[i] += s * gain;
      }
    }
  }
  const float volume = std::clamp(listener.volume, 0.f, 1.f);
  for (int i = 0; i < 2 * frames; ++i) out[i] *= volume;
}
