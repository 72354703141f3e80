/*
 * Computes repeatable gradient noise by hashing the integer corners of the cell around a point,
 * taking a gradient dot product at each corner and blending the results along a smooth curve.
 * Perlin2 and Perlin3 share the permutation table and the fade but use different gradient sets.
 * Fractal2 sums Perlin2 at rising frequencies, while Mathf::PerlinNoise remaps a single sample to
 * [0, 1]. No state changes here, so call order does not matter.
 */
#include "engine/core/Noise.h"

#include <array>
#include <cmath>

#include "engine/core/Math.h"

namespace {

// The classic permutation of 0..255; fixed so every run and every platform sees the same lakes.
constexpr std::array<unsigned char, 256> kPermutation{
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask wraps sums back into the table, so callers can add 1 to a corner index freely: 255 + 1
// reads entry 0. The noise therefore repeats every 256 units along each axis.
inline int Hash(int i) { return kPermutation[static_cast<unsigned>(i) & 255u]; }

// Slope and curvature are zero at t = 0 and t = 1, which hides the seams between cells; Fade(0.5)
// is 0.5.
inline double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
inline double LerpD(double a, double b, double t) { return a + (b - a) * t; }

double Grad2(int hash, double x, double y) {
  // Eight directions: the axes and the diagonals, the diagonals scaled to unit length so the
  // range stays within [-1, 1].
  constexpr double kDiagonal = 0.70710678118654752;
  switch (hash & 7) {
    case 0: return x;
    case 1: return -x;
    case 2: return y;
    case 3: return -y;
    case 4: return (x + y) * kDiagonal;
    case 5: return (-x + y) * kDiagonal;
    case 6: return (x - y) * kDiagonal;
    default: return (-x - y) * kDiagonal;
  }
}

// The low four bits pick one of twelve cube-edge directions, and 12 to 15 repeat four of them. For
// h = 14, u is y and v is x, giving y - x, the same as h = 1.
double Grad3(int hash, double x, double y, double z) {
  const int h = hash & 15;
  const double u = h < 8 ? x : y;
  const double v = h < 4 ? y : (h == 12 || h == 14 ? x : z);
  return ((h & 1) == 0 ? u : -u) + ((h & 2) == 0 ? v : -v);
}

}  // namespace

namespace Noise {

double Perlin2(double x, double y) {
  const double fx = std::floor(x), fy = std::floor(y);
  // Taking the floor before the mask keeps cells continuous below zero: x = -0.25 gives cell 255
  // with offset 0.75, and its right corner wraps to the corner where cell 0 starts.
  const int xi = static_cast<int>(static_cast<long long>(fx) & 255);
  const int yi = static_cast<int>(static_cast<long long>(fy) & 255);
  x -= fx;
  y -= fy;
  const double u = Fade(x), v = Fade(y);
  const int aa = Hash(Hash(xi) + yi), ab = Hash(Hash(xi) + yi + 1);
  const int ba = Hash(Hash(xi + 1) + yi), bb = Hash(Hash(xi + 1) + yi + 1);
  const double n = LerpD(LerpD(Grad2(aa, x, y), Grad2(ba, x - 1, y), u),
                         LerpD(Grad2(ab, x, y - 1), Grad2(bb, x - 1, y - 1), u), v);
  // The largest value a cell can reach with unit gradients is about 0.71: scale to [-1, 1].
  return n * 1.41421356237309505;
}

double Perlin3(double x, double y, double z) {
  const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
  const int xi = static_cast<int>(static_cast<long long>(fx) & 255);
  const int yi = static_cast<int>(static_cast<long long>(fy) & 255);
  const int zi = static_cast<int>(static_cast<long long>(fz) & 255);
  x -= fx;
  y -= fy;
  z -= fz;
  const double u = Fade(x), v = Fade(y), w = Fade(z);
  // These sums stay unhashed so that adding 1 below steps to the far z corner before the last
  // Hash.
  const int a = Hash(xi) + yi, aa = Hash(a) + zi, ab = Hash(a + 1) + zi;
  const int b = Hash(xi + 1) + yi, ba = Hash(b) + zi, bb = Hash(b + 1) + zi;
  return LerpD(
      LerpD(LerpD(Grad3(Hash(aa), x, y, z), Grad3(Hash(ba), x - 1, y, z), u),
            LerpD(Grad3(Hash(ab), x, y - 1, z), Grad3(Hash(bb), x - 1, y - 1, z), u), v),
      LerpD(LerpD(Grad3(Hash(aa + 1), x, y, z - 1), Grad3(Hash(ba + 1), x - 1, y, z - 1), u),
            LerpD(Grad3(Hash(ab + 1), x, y - 1, z - 1), Grad3(Hash(bb + 1), x - 1, y - 1, z - 1), u), v),
      w);
}

float Fractal2(float x, float y, int octaves, float persistence) {
  double sum = 0, amplitude = 1, total = 0, frequency = 1;
  for (int i = 0; i < octaves; ++i) {
    sum += Perlin2(x * frequency, y * frequency) * amplitude;
    total += amplitude;
    amplitude *= persistence;
    frequency *= 2;
  }
  // With no octaves total stays 0, so the midpoint is returned instead of dividing by zero.
  if (total <= 0) return 0.5f;
  // Dividing by total undoes the growth from summing: three octaves at persistence 0.5 weigh 1,
  // 0.5 and 0.25, so total is 1.75.
  return Mathf::Clamp01(static_cast<float>(0.5 + 0.5 * sum / total));
}

}  // namespace Noise

float Mathf::PerlinNoise(float x, float y) {
  // Integer coordinates give exactly 0.5, because the signed noise is zero there.
  return Mathf::Clamp01(static_cast<float>(0.5 + 0.5 * Noise::Perlin2(x, y)));
}
