#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

/// Renders the game's sounds from readable recipes: effects from layered tones and noises,
/// music from a chord progression, a few generated parts and a drum pattern.
namespace synth {

/// One rendered clip, mono floats in -1..1.
struct Clip {
  int frequency = 22050;
  std::vector<float> samples;
};

/// Renders one recipe. Throws std::runtime_error naming the bad field on a malformed recipe.
Clip Render(const nlohmann::json& recipe);

/// Writes 16-bit PCM mono WAV; false when the file cannot be written.
bool WriteWav(const std::string& path, const Clip& clip);

}  // namespace synth
