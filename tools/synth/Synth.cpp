/*
 * Renders sounds from JSON recipes: Render reads the sample rate, the seed and the kind, and hands
 * over to RenderEffect or RenderMusic. Both turn the recipe into Voice values, which RenderVoice
 * adds into one mono buffer, and Normalize then sets the loudest sample. One random generator is
 * passed through the whole rendering, so the same recipe repeats its draws, while a draw added or
 * removed early changes the noise that comes after it. A value the code rejects ends in an
 * exception, not in a partial clip. WriteWav stores a finished clip as 16-bit PCM.
 */
#include "tools/synth/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <stdexcept>

namespace synth {
namespace {

using nlohmann::json;
constexpr double kPi = 3.14159265358979323846;

// Our own uniform draws on top of mt19937: the standard distributions differ between
// library versions, and a sound must come out the same on every build machine.
class Rng {
 public:
  explicit Rng(uint32_t seed) : engine_(seed) {}
  // The top 24 bits divided by 2 to the 24th: 0 is possible, 1 is not, and a double holds each
  // step exactly.
  double Uniform() { return static_cast<double>(engine_() >> 8) / 16777216.0; }
  double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
  int Index(int count) { return std::min(count - 1, static_cast<int>(Uniform() * count)); }

 private:
  std::mt19937 engine_;
};

// A missing key takes the fallback, while a present value of another type, null included, throws.
// A misspelt key therefore passes unnoticed and leaves the default in force.
double Num(const json& j, const char* key, double fallback) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_number()) throw std::runtime_error(std::string("field '") + key + "' must be a number");
  return it->get<double>();
}

std::string Str(const json& j, const char* key, const std::string& fallback) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_string()) throw std::runtime_error(std::string("field '") + key + "' must be a text");
  return it->get<std::string>();
}

enum class Wave { Sine, Square, Saw, Triangle, Noise };

Wave ParseWave(const std::string& name) {
  static const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},     {"square", Wave::Square},
                                                     {"saw", Wave::Saw},       {"triangle", Wave::Triangle},
                                                     {"noise", Wave::Noise}};
  auto it = kWaves.find(name);
  if (it == kWaves.end()) throw std::runtime_error("unknown wave '" + name + "'");
  return it->second;
}

// phase counts cycles and must lie in [0, 1); the result lies in -1 to 1. The triangle goes from
// -1 at phase 0 through 0 at 0.25 to 1 at 0.5 and back. Noise has no phase, so RenderVoice draws
// it itself.
double Shape(Wave wave, double phase) {
  switch (wave) {
    case Wave::Sine: return std::sin(2 * kPi * phase);
    case Wave::Square: return phase < 0.5 ? 1.0 : -1.0;
    case Wave::Saw: return 2 * phase - 1;
    case Wave::Triangle: return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::Noise: return 0;
  }
  return 0;
}

// RBJ biquad; coefficients are recomputed only every few samples while a cutoff sweeps.
class Biquad {
 public:
  enum class Type { LowPass, HighPass, BandPass };
  Biquad(Type type, int rate, double q) : type_(type), rate_(rate), q_(q) {}

  void SetCutoff(double hz) {
    // The cutoff must stay below half the sample rate for the formulas to hold. At 22050 the limit
    // is 9922.5 Hz; at 8000 the hat's 7000 Hz becomes 3600.
    hz = std::clamp(hz, 10.0, rate_ * 0.45);
    const double w = 2 * kPi * hz / rate_;
    const double alpha = std::sin(w) / (2 * q_);
    const double c = std::cos(w);
    double b0 = 0, b1 = 0, b2 = 0;
    switch (type_) {
      case Type::LowPass: b0 = (1 - c) / 2; b1 = 1 - c; b2 = b0; break;
      case Type::HighPass: b0 = (1 + c) / 2; b1 = -(1 + c); b2 = b0; break;
      case Type::BandPass: b0 = alpha; b1 = 0; b2 = -alpha; break;
    }
    const double a0 = 1 + alpha;
    // Dividing by a0 here saves Process a division per sample. The history x1_ to y2_ is left
    // alone, so a sweep changes the filter without restarting it.
    b0_ = b0 / a0; b1_ = b1 / a0; b2_ = b2 / a0;
    a1_ = -2 * c / a0; a2_ = (1 - alpha) / a0;
  }

  double Process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_; x1_ = x; y2_ = y1_; y1_ = y;
    return y;
  }

 private:
  Type type_;
  int rate_;
  double q_;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

Biquad::Type ParseFilter(const std::string& name) {
  if (name == "lowpass") return Biquad::Type::LowPass;
  if (name == "highpass") return Biquad::Type::HighPass;
  if (name == "bandpass") return Biquad::Type::BandPass;
  throw std::runtime_error("unknown filter '" + name + "'");
}

struct Envelope {
  double attack = 0.005, hold = 0, release = 0.2;
  bool exponential = true;

  double Length() const { return attack + hold + release; }
  // Takes off one phase after another, so t is measured from the start of the phase being tested.
  // With the defaults, t = 0.105 is halfway through the release: the exponential curve gives about
  // 0.076 where the straight line would give 0.5.
  double At(double t) const {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    t -= attack;
    if (t < hold) return 1;
    t -= hold;
    if (t >= release) return 0;
    const double x = t / release;
    // The exponential tail is bent to reach exactly zero, so no note ends in a click.
    return exponential ? (std::exp(-5 * x) - std::exp(-5.0)) / (1 - std::exp(-5.0)) : 1 - x;
  }
};

Envelope ParseEnvelope(const json& layer) {
  Envelope e;
  if (auto it = layer.find("envelope"); it != layer.end()) {
    e.attack = std::max(1e-4, Num(*it, "attack", e.attack));
    e.hold = Num(*it, "hold", e.hold);
    e.release = std::max(1e-3, Num(*it, "release", e.release));
    e.exponential = Str(*it, "curve", "exp") == "exp";
  }
  return e;
}

// Everything needed to render one sounding event, of an effect layer or of a music note.
struct Voice {
  Wave wave = Wave::Sine;
  std::string noiseColor = "white";
  // Both must be above 0, since the glide between them raises their ratio to a power.
  double freqFrom = 440, freqTo = 440;
  double detune = 0;  // cents of a second, detuned oscillator; 0 = single oscillator
  // The modulator runs at fmRatio times the note's frequency, and 0 switches it off; fmIndex is
  // the largest phase shift in radians.
  double fmRatio = 0, fmIndex = 0;
  double vibratoRate = 0, vibratoDepth = 0;  // depth in semitones
  double tremoloRate = 0, tremoloDepth = 0;
  Envelope env;
  double gain = 1;
  bool filtered = false;
  Biquad::Type filterType = Biquad::Type::LowPass;
  double cutoffFrom = 20000, cutoffTo = 20000, q = 0.707;
};

// Adds the voice into `out` from sample `offset`; with `wrap` set, samples past the end land
// at the start, which is what makes a music track loop without a seam.
void RenderVoice(const Voice& v, int rate, long offset, std::vector<float>& out, bool wrap, Rng& rng) {
  const long n = static_cast<long>(std::ceil(v.env.Length() * rate));
  const long size = static_cast<long>(out.size());
  if (size == 0) return;
  Biquad filter(v.filterType, rate, v.q);
  if (v.filtered) filter.SetCutoff(v.cutoffFrom);
  double phase = 0, phase2 = 0, modPhase = 0;
  double pink[3] = {0, 0, 0};
  double brown = 0;
  const double dur = std::max(1e-6, v.env.Length());
  for (long i = 0; i < n; ++i) {
    long pos = offset + i;
    if (wrap) {
      // A tail longer than the track goes round as often as it needs: with size 1000, position
      // 1010 lands on 10.
      pos %= size;
    } else if (pos >= size) {
      break;
    }
    const double t = static_cast<double>(i) / rate;
    const double k = t / dur;
    // The glide covers equal musical intervals in equal times: from 140 to 40 Hz the halfway point
    // is the square root of 140 * 40, about 75 Hz, not 90.
    double freq = v.freqFrom * std::pow(v.freqTo / v.freqFrom, k);
    if (v.vibratoDepth > 0) freq *= std::pow(2.0, v.vibratoDepth * std::sin(2 * kPi * v.vibratoRate * t) / 12);
    double s;
    if (v.wave == Wave::Noise) {
      const double white = rng.Range(-1, 1);
      if (v.noiseColor == "pink") {
        pink[0] = 0.99765 * pink[0] + white * 0.0990460;
        pink[1] = 0.96300 * pink[1] + white * 0.2965164;
        pink[2] = 0.57000 * pink[2] + white * 1.0526913;
        s = (pink[0] + pink[1] + pink[2] + white * 0.1848) * 0.25;
      } else if (v.noiseColor == "brown") {
        // A running sum of small steps: the factor 0.998 keeps pulling it back towards zero, and
        // the clamp bounds it before the level is raised by 2.5.
        brown = std::clamp(brown + white * 0.05, -1.0, 1.0) * 0.998;
        s = brown * 2.5;
      } else {
        s = white;
      }
    } else {
      double p = phase;
      if (v.fmRatio > 0) {
        // The modulation goes into the copy p and not into phase, so the pitch cannot drift.
        // Scaling it by the envelope makes the tone lose overtones as it fades.
        p += v.fmIndex * v.env.At(t) * std::sin(2 * kPi * modPhase) / (2 * kPi);
        modPhase += freq * v.fmRatio / rate;
        modPhase -= std::floor(modPhase);
      }
      s = Shape(v.wave, p - std::floor(p));
      if (v.detune != 0) {
        // The mean of two oscillators stays within -1 to 1. The second one takes no modulation;
        // with a detune of 7 cents it runs at 441.8 Hz against 440, and the two beat slowly.
        s = 0.5 * (s + Shape(v.wave, phase2));
        phase2 += freq * std::pow(2.0, v.detune / 1200) / rate;
        phase2 -= std::floor(phase2);
      }
      phase += freq / rate;
      phase -= std::floor(phase);
    }
    if (v.filtered) {
      // A sweep updates the filter at each 32nd sample, about every 1.5 ms at 22050; a steady
      // cutoff was set once before the loop.
      if ((i & 31) == 0 && v.cutoffFrom != v.cutoffTo) filter.SetCutoff(v.cutoffFrom * std::pow(v.cutoffTo / v.cutoffFrom, k));
      s = filter.Process(s);
    }
    // The envelope is applied after the filter, so the filter's ringing fades out with the note.
    double amp = v.gain * v.env.At(t);
    if (v.tremoloDepth > 0) amp *= 1 - v.tremoloDepth * 0.5 * (1 - std::cos(2 * kPi * v.tremoloRate * t));
    out[pos] += static_cast<float>(s * amp);
  }
}

// Brings quiet clips up as well as loud ones down, so the gains in a recipe count only relative to
// each other. A silent clip is left as it is, which avoids a division by zero.
void Normalize(std::vector<float>& s, double peak) {
  float max = 0;
  for (float x : s) max = std::max(max, std::fabs(x));
  if (max <= 0) return;
  const float scale = static_cast<float>(peak / max);
  for (float& x : s) x *= scale;
}

// ---- effects ----

Voice ParseLayer(const json& layer, int rate) {
  Voice v;
  const std::string source = Str(layer, "source", "tone");
  if (source == "noise") {
    v.wave = Wave::Noise;
    v.noiseColor = Str(layer, "color", "white");
  } else if (source == "tone") {
    v.wave = ParseWave(Str(layer, "wave", "sine"));
  } else {
    throw std::runtime_error("unknown source '" + source + "'");
  }
  v.freqFrom = Num(layer, "from", 440);
  v.freqTo = Num(layer, "to", v.freqFrom);
  v.detune = Num(layer, "detune", 0);
  v.fmRatio = Num(layer, "fmRatio", 0);
  v.fmIndex = Num(layer, "fmIndex", 0);
  v.vibratoRate = Num(layer, "vibratoRate", 0);
  v.vibratoDepth = Num(layer, "vibratoDepth", 0);
  v.tremoloRate = Num(layer, "tremoloRate", 0);
  v.tremoloDepth = Num(layer, "tremoloDepth", 0);
  v.env = ParseEnvelope(layer);
  v.gain = Num(layer, "gain", 1);
  // Even an empty filter object switches the filter on, as a low-pass at 2000 Hz.
  if (auto it = layer.find("filter"); it != layer.end()) {
    v.filtered = true;
    v.filterType = ParseFilter(Str(*it, "type", "lowpass"));
    v.cutoffFrom = Num(*it, "from", 2000);
    v.cutoffTo = Num(*it, "to", v.cutoffFrom);
    v.q = Num(*it, "q", 0.707);
  }
  (void)rate;
  return v;
}

Clip RenderEffect(const json& recipe, int rate, Rng& rng) {
  const auto& layers = recipe.at("layers");
  if (!layers.is_array() || layers.empty()) throw std::runtime_error("an effect needs at least one layer");
  // First pass: the events of every layer, so the clip can be as long as its last tail.
  struct Event {
    Voice voice;
    double start;
  };
  std::vector<Event> events;
  double end = 0;
  for (const auto& layer : layers) {
    const Voice base = ParseLayer(layer, rate);
    const int count = static_cast<int>(Num(layer, "count", 1));
    const double interval = Num(layer, "interval", 0.1);
    const double jitter = Num(layer, "jitter", 0);
    const double pitchStep = Num(layer, "pitchStep", 0);
    const double pitchJitter = Num(layer, "pitchJitter", 0);
    const double gainStep = Num(layer, "gainStep", 1);
    double start = Num(layer, "start", 0);
    // Each repeat takes pitchStep semitones more and gainStep times the level: with 12 and 0.5 the
    // third event is two octaves up at a quarter of the gain.
    for (int k = 0; k < count; ++k) {
      Voice v = base;
      const double semis = pitchStep * k + (pitchJitter > 0 ? rng.Range(-pitchJitter, pitchJitter) : 0);
      const double ratio = std::pow(2.0, semis / 12);
      v.freqFrom *= ratio;
      v.freqTo *= ratio;
      v.gain *= std::pow(gainStep, k);
      // Jitter is not written back to the running start, so the offsets do not pile up from repeat
      // to repeat. The floor at 0 is needed because a negative offset would fall before the
      // buffer.
      const double at = std::max(0.0, start + (jitter > 0 ? rng.Range(-jitter, jitter) : 0));
      events.push_back({v, at});
      end = std::max(end, at + v.env.Length());
      start += interval;
    }
  }
  // A given length overrides the computed one: a shorter one cuts tails off, a longer one adds
  // silence.
  const double length = Num(recipe, "length", end);
  Clip clip;
  clip.frequency = rate;
  clip.samples.assign(static_cast<size_t>(std::max(1.0, std::round(length * rate))), 0.f);
  for (const auto& e : events) RenderVoice(e.voice, rate, std::lround(e.start * rate), clip.samples, false, rng);
  Normalize(clip.samples, Num(recipe, "peak", 0.85));
  // The last 5 ms, 110 samples at 22050, are ramped down to exactly 0, so a clip cut by its length
  // does not click.
  const long fade = std::min<long>(static_cast<long>(clip.samples.size()), rate / 200);
  for (long i = 0; i < fade; ++i) clip.samples[clip.samples.size() - 1 - i] *= static_cast<float>(i) / fade;
  return clip;
}

// ---- music ----

int NoteNumber(const std::string& name) {
  static const std::map<char, int> kSteps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  if (name.size() < 2 || !kSteps.count(name[0])) throw std::runtime_error("bad note '" + name + "'");
  int n = kSteps.at(name[0]);
  size_t i = 1;
  if (name[i] == '#') { ++n; ++i; } else if (name[i] == 'b') { --n; ++i; }
  // Octaves start at C, and A4 is 69: "C3" gives 12 * 4 + 0 = 48 and "Bb3" gives 12 * 4 + 10 = 58.
  return 12 * (std::stoi(name.substr(i)) + 1) + n;
}

std::vector<int> Scale(const std::string& name) {
  static const std::map<std::string, std::vector<int>> kScales = {
      {"major", {0, 2, 4, 5, 7, 9, 11}},     {"minor", {0, 2, 3, 5, 7, 8, 10}},
      {"dorian", {0, 2, 3, 5, 7, 9, 10}},    {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
      {"pentatonic", {0, 2, 4, 7, 9}},       {"minorPentatonic", {0, 3, 5, 7, 10}},
      {"phrygian", {0, 1, 3, 5, 7, 8, 10}}};
  auto it = kScales.find(name);
  if (it == kScales.end()) throw std::runtime_error("unknown scale '" + name + "'");
  return it->second;
}

double Hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

struct Song {
  int rate;
  double stepSeconds;  // one pattern step
  int stepsPerBar;
  int bars;
  int chordBars;
  int root;
  std::vector<int> scale;
  std::vector<int> chords;  // 1-based scale degrees
  long length;

  // Pitch of a scale degree counted from 0 at the root, any integer, plus octaves.
  int Degree(int d, int octave) const {
    const int n = static_cast<int>(scale.size());
    // The division rounds down for negative degrees too, so idx stays a valid index. In a major
    // scale on 48, degree -1 gives oct -1 and idx 6, which is 48 - 12 + 11 = 47; degree 9 gives 48
    // + 12 + 4 = 64.
    const int oct = (d >= 0 ? d / n : -((-d + n - 1) / n));
    const int idx = d - oct * n;
    return root + 12 * (octave + oct) + scale[idx];
  }
  // Turns the recipe's 1-based degree into a 0-based one and repeats the chord list: with three
  // chords of two bars each, bar 7 gives 7 / 2 = 3, then 3 % 3 = 0, the first chord again.
  int ChordAt(int bar) const { return chords[(bar / chordBars) % chords.size()] - 1; }
  // Computed from the start of the track, not from the note before, so rounding errors do not add
  // up.
  long At(int bar, double step) const { return std::lround((bar * stepsPerBar + step) * stepSeconds * rate); }
};

Voice NoteVoice(const json& part, double hz, double seconds) {
  Voice v;
  v.wave = ParseWave(Str(part, "wave", "sine"));
  v.freqFrom = v.freqTo = hz;
  v.detune = Num(part, "detune", 0);
  v.fmRatio = Num(part, "fmRatio", 0);
  v.fmIndex = Num(part, "fmIndex", 0);
  v.vibratoRate = Num(part, "vibratoRate", 0);
  v.vibratoDepth = Num(part, "vibratoDepth", 0);
  v.env.attack = std::max(1e-3, Num(part, "attack", 0.01));
  v.env.release = std::max(0.01, Num(part, "release", 0.3));
  // Attack and hold together fill the given seconds, and the release rings on after them. A note
  // shorter than its attack still gets the whole attack.
  v.env.hold = std::max(0.0, seconds - v.env.attack);
  v.env.exponential = Str(part, "curve", "exp") == "exp";
  v.gain = Num(part, "gain", 0.3);
  if (part.contains("cutoff")) {
    v.filtered = true;
    v.cutoffFrom = Num(part, "cutoff", 2000);
    v.cutoffTo = Num(part, "cutoffEnd", v.cutoffFrom);
    v.q = Num(part, "q", 0.707);
  }
  return v;
}

// Steps of a pattern string: 'x' (or a digit, a chord tone) starts a note, '-' holds it, '.' rests.
struct Step {
  int index;
  int length;
  char symbol;
};
// Gives one entry for each struck note: "x--.5-" yields index 0 with length 3, and index 4 with
// length 2 and symbol '5'. A '-' after a rest is skipped, having no note to hold.
std::vector<Step> Steps(const std::string& pattern) {
  std::vector<Step> steps;
  for (int i = 0; i < static_cast<int>(pattern.size()); ++i) {
    if (pattern[i] == '.' || pattern[i] == '-') continue;
    int len = 1;
    while (i + len < static_cast<int>(pattern.size()) && pattern[i + len] == '-') ++len;
    steps.push_back({i, len, pattern[i]});
  }
  return steps;
}

void RenderPart(const json& part, const Song& song, std::vector<float>& out, Rng& rng) {
  const std::string role = Str(part, "role", "");
  const int octave = static_cast<int>(Num(part, "octave", 0));
  const double stepScale = 1.0 * song.stepsPerBar;
  if (role == "pad") {
    for (int bar = 0; bar < song.bars; bar += song.chordBars) {
      const int chord = song.ChordAt(bar);
      const double seconds = song.chordBars * stepScale * song.stepSeconds;
      for (int tone : {0, 2, 4}) {
        Voice v = NoteVoice(part, Hz(song.Degree(chord + tone, octave)), seconds);
        RenderVoice(v, song.rate, song.At(bar, 0), out, true, rng);
      }
    }
  } else if (role == "bass" || role == "arp") {
    const std::string pattern = Str(part, "pattern", "x.......");
    // A pattern is stretched over one bar whatever its length: with 4 beats, 8 symbols are half a
    // beat each and 16 a quarter.
    const double per = stepScale / pattern.size();
    // Counts across bars without a reset, so with four notes a bar the second bar goes on at
    // kUp[4].
    int arpIndex = 0;
    for (int bar = 0; bar < song.bars; ++bar) {
      const int chord = song.ChordAt(bar);
      for (const Step& s : Steps(pattern)) {
        int degree = chord;
        if (role == "arp") {
          static const int kUp[] = {0, 2, 4, 7, 4, 2};
          degree += kUp[arpIndex++ % 6];
        } else if (s.symbol >= '1' && s.symbol <= '9') {
          degree += s.symbol - '1';
        }
        Voice v = NoteVoice(part, Hz(song.Degree(degree, octave)), s.length * per * song.stepSeconds * 0.9);
        RenderVoice(v, song.rate, song.At(bar, s.index * per), out, true, rng);
      }
    }
  } else if (role == "melody") {
    const int steps = static_cast<int>(Num(part, "steps", 8));
    const double per = stepScale / steps;
    const double density = Num(part, "density", 0.5);
    const int phraseBars = static_cast<int>(Num(part, "phraseBars", 2));
    const int motifs = static_cast<int>(Num(part, "motifs", 2));
    const uint32_t seed = static_cast<uint32_t>(Num(part, "seed", 7));
    // A melody is a random walk on the scale; each bar redraws it from a motif's own seed, so
    // motifs come back over changing chords, which is what makes it sound composed.
    int degree = 0;
    for (int bar = 0; bar < song.bars; ++bar) {
      const int chord = song.ChordAt(bar);
      const int motif = (bar / phraseBars) % motifs;
      // The walk has its own generator, so noise drawn by other parts does not change the tune.
      // With two motifs of two bars, bars 0 to 5 add 0, 1, 101, 102, 0, 1 to the seed: bar 4
      // repeats the draws of bar 0, though its starting degree and chord may differ.
      Rng walk(seed * 7919u + static_cast<uint32_t>(motif * 101 + bar % phraseBars));
      for (int st = 0; st < steps;) {
        int len = 1 + walk.Index(3);
        if (walk.Uniform() < density) {
          if (st % 4 == 0) {
            static const int kChordTones[] = {0, 2, 4};
            const int target = chord + kChordTones[walk.Index(3)];
            // Shifts the chord tone by multiples of 7 degrees to the one nearest the current
            // degree, so the line does not leap: from 6, target 0 becomes 7.
            degree = target + 7 * static_cast<int>(std::round((degree - target) / 7.0));
          } else {
            degree += walk.Index(5) - 2;
          }
          degree = std::clamp(degree, -3, 10);
          len = std::min(len, steps - st);
          Voice v = NoteVoice(part, Hz(song.Degree(degree, octave)), len * per * song.stepSeconds * 0.85);
          RenderVoice(v, song.rate, song.At(bar, st * per), out, true, rng);
        }
        st += len;
      }
    }
  } else if (role == "drums") {
    const double gain = Num(part, "gain", 0.5);
    struct Kit {
      const char* key;
      Voice voice;
    };
    Voice kick;
    kick.freqFrom = 140; kick.freqTo = 40;
    kick.env = {0.002, 0.02, 0.25, true};
    kick.gain = gain;
    Voice snare;
    snare.wave = Wave::Noise;
    snare.env = {0.001, 0.0, 0.16, true};
    snare.filtered = true; snare.filterType = Biquad::Type::BandPass; snare.cutoffFrom = snare.cutoffTo = 1800; snare.q = 0.8;
    snare.gain = gain * 0.9;
    Voice hat;
    hat.wave = Wave::Noise;
    hat.env = {0.001, 0.0, 0.045, true};
    hat.filtered = true; hat.filterType = Biquad::Type::HighPass; hat.cutoffFrom = hat.cutoffTo = 7000;
    hat.gain = gain * 0.35;
    // Copied after the hat is complete, to take over its noise source and high-pass type; only
    // what differs is set below.
    Voice shaker = hat;
    shaker.env = {0.01, 0.0, 0.08, false};
    shaker.cutoffFrom = shaker.cutoffTo = 5000;
    shaker.gain = gain * 0.2;
    Voice tom;
    tom.freqFrom = 220; tom.freqTo = 90;
    tom.env = {0.002, 0.0, 0.3, true};
    tom.gain = gain * 0.7;
    const Kit kit[] = {{"kick", kick}, {"snare", snare}, {"hat", hat}, {"shaker", shaker}, {"tom", tom}};
    const int fromBar = static_cast<int>(Num(part, "fromBar", 0));
    for (const Kit& k : kit) {
      const std::string pattern = Str(part, k.key, "");
      if (pattern.empty()) continue;
      const double per = stepScale / pattern.size();
      for (int bar = fromBar; bar < song.bars; ++bar) {
        // Only the position of a symbol counts here: held steps and digits sound like a plain 'x',
        // as the drum's own envelope sets its length.
        for (const Step& s : Steps(pattern)) RenderVoice(k.voice, song.rate, song.At(bar, s.index * per), out, true, rng);
      }
    }
  } else {
    throw std::runtime_error("unknown part role '" + role + "'");
  }
}

// Circular effects: each runs over the track twice so that the state at the loop point is the
// state the end of the track leaves, and the seam cannot be heard.
void CircularEcho(std::vector<float>& s, long delay, double feedback, double mix) {
  const long n = static_cast<long>(s.size());
  if (delay <= 0 || delay >= n) return;
  // wet starts as a copy of the dry track, and each further pass lets echoes from the track's end
  // run on into its beginning. Feedback has to stay below 1, or the echoes grow from pass to pass.
  std::vector<float> wet(s);
  for (int pass = 0; pass < 3; ++pass)
    for (long i = 0; i < n; ++i) wet[i] = static_cast<float>(s[i] + feedback * wet[(i - delay + n) % n]);
  // wet holds the direct sound as well, so the difference is the echoes alone, and mix scales them
  // without touching the direct sound.
  for (long i = 0; i < n; ++i) s[i] = static_cast<float>(s[i] + mix * (wet[i] - s[i]));
}

void CircularLowPass(std::vector<float>& s, int rate, double cutoff) {
  const double a = 1 - std::exp(-2 * kPi * cutoff / rate);
  // y is carried from the first pass into the second, whose output replaces that of the first. s
  // stays unfiltered until the swap, so both passes read the same input.
  double y = 0;
  std::vector<float> out(s.size());
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < s.size(); ++i) {
      y += a * (s[i] - y);
      out[i] = static_cast<float>(y);
    }
  s.swap(out);
}

Clip RenderMusic(const json& recipe, int rate, Rng& rng) {
  Song song;
  song.rate = rate;
  const double bpm = Num(recipe, "bpm", 90);
  const int beatsPerBar = static_cast<int>(Num(recipe, "beatsPerBar", 4));
  // A step is one beat here: at 90 bpm it lasts 0.667 s and a bar of four 2.667 s, or 58800
  // samples at 22050.
  song.stepsPerBar = beatsPerBar;
  song.stepSeconds = 60.0 / bpm;
  song.bars = static_cast<int>(Num(recipe, "bars", 16));
  // ChordAt divides by this value and the pad loop advances by it, so it must not be 0.
  song.chordBars = std::max(1, static_cast<int>(Num(recipe, "chordBars", 1)));
  song.root = NoteNumber(Str(recipe, "root", "C3"));
  song.scale = Scale(Str(recipe, "scale", "major"));
  song.chords = recipe.value("chords", std::vector<int>{1});
  if (song.chords.empty()) throw std::runtime_error("'chords' must not be empty");
  song.length = std::lround(song.bars * beatsPerBar * song.stepSeconds * rate);
  Clip clip;
  clip.frequency = rate;
  clip.samples.assign(song.length, 0.f);
  for (const auto& part : recipe.at("parts")) RenderPart(part, song, clip.samples, rng);
  // The echo comes before the low-pass so that the repeats are softened too, and Normalize comes
  // last, because both change the peak.
  if (auto it = recipe.find("echo"); it != recipe.end())
    CircularEcho(clip.samples, std::lround(Num(*it, "delay", 0.3) * rate), Num(*it, "feedback", 0.3), Num(*it, "mix", 0.3));
  if (recipe.contains("lowpass")) CircularLowPass(clip.samples, rate, Num(recipe, "lowpass", 8000));
  Normalize(clip.samples, Num(recipe, "peak", 0.8));
  return clip;
}

}  // namespace

Clip Render(const json& recipe) {
  const int rate = static_cast<int>(Num(recipe, "frequency", 22050));
  if (rate < 8000 || rate > 96000) throw std::runtime_error("'frequency' out of range");
  Rng rng(static_cast<uint32_t>(Num(recipe, "seed", 1)));
  const std::string kind = Str(recipe, "kind", "effect");
  if (kind == "music") return RenderMusic(recipe, rate, rng);
  if (kind == "effect" || kind == "ambience") return RenderEffect(recipe, rate, rng);
  throw std::runtime_error("unknown kind '" + kind + "'");
}

bool WriteWav(const std::string& path, const Clip& clip) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  auto u32 = [&](uint32_t v) { uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; std::fwrite(b, 1, 4, f); };
  auto u16 = [&](uint16_t v) { uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)}; std::fwrite(b, 1, 2, f); };
  const uint32_t data = static_cast<uint32_t>(clip.samples.size() * 2);
  // 36 is what follows the size field besides the samples: 4 bytes of "WAVE", 8 + 16 for the
  // format chunk and 8 for the data chunk's head. One second at 22050 gives 44100 bytes of data
  // and a size of 44136.
  std::fwrite("RIFF", 1, 4, f); u32(36 + data); std::fwrite("WAVE", 1, 4, f);
  std::fwrite("fmt ", 1, 4, f); u32(16); u16(1); u16(1); u32(clip.frequency); u32(clip.frequency * 2); u16(2); u16(16);
  std::fwrite("data", 1, 4, f); u32(data);
  std::vector<int16_t> pcm(clip.samples.size());
  // Clamping matters for a recipe whose peak is above 1: the excess is flattened instead of
  // overflowing 16 bits.
  for (size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(clip.samples[i], -1.f, 1.f) * 32767));
  // WAV is little-endian; so are all the machines we build on.
  std::fwrite(pcm.data(), 2, pcm.size(), f);
  return std::fclose(f) == 0;
}

}  // namespace synth
