#pragma once
// Gradient noise for terrain, water ripples and wobble. Mathf::PerlinNoise (Math.h) is the 2D
// entry point the game uses; these are the raw signed forms behind it.

namespace Noise {

/// Signed 2D gradient noise, roughly in [-1, 1], zero on every integer lattice point.
double Perlin2(double x, double y);
/// Signed 3D gradient noise, roughly in [-1, 1].
double Perlin3(double x, double y, double z);
/// Sum of octaves of Perlin2 in [0, 1]; each octave doubles the frequency and scales the
/// amplitude by persistence.
float Fractal2(float x, float y, int octaves, float persistence = 0.5f);

}  // namespace Noise
