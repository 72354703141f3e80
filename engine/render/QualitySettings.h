#pragma once
#include <string>
#include <vector>

enum class ShadowQuality { Disable, HardOnly, All };
enum class ShadowResolution { Low, Medium, High, VeryHigh };

/// The graphics quality level and the figures it sets. Setting a level loads its figures;
/// each figure can then be changed on its own until the next level is set.
class QualitySettings {
 public:
  /// "Very Low", "Low", "Medium", "High", "Very High", "Ultra".
  static const std::vector<std::string>& names();
  static int GetQualityLevel() { return s_level; }
  /// Clamped to the known levels.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);

  static ShadowQuality shadows() { return s_.shadows; }
  static void SetShadows(ShadowQuality v) { s_.shadows = v; }
  static ShadowResolution shadowResolution() { return s_.shadowResolution; }
  static void SetShadowResolution(ShadowResolution v) { s_.shadowResolution = v; }
  static float shadowDistance() { return s_.shadowDistance; }
  static void SetShadowDistance(float v) { s_.shadowDistance = v; }
  /// Samples per pixel: 0 (off), 2, 4 or 8.
  static int antiAliasing() { return s_.antiAliasing; }
  static void SetAntiAliasing(int v) { s_.antiAliasing = v; }
  static float lodBias() { return s_.lodBias; }
  static void SetLodBias(float v) { s_.lodBias = v; }
  /// Point lights shaded per pixel; the rest are dropped, brightest kept.
  static int pixelLightCount() { return s_.pixelLightCount; }
  static void SetPixelLightCount(int v) { s_.pixelLightCount = v; }
  /// 0 runs without waiting for the display; 1 waits for every refresh.
  static int vSyncCount() { return s_.vSyncCount; }
  static void SetVSyncCount(int v) { s_.vSyncCount = v; }

  struct Level {
    ShadowQuality shadows;
    ShadowResolution shadowResolution;
    float shadowDistance;
    int antiAliasing;
    float lodBias;
    int pixelLightCount;
    int vSyncCount;
  };
  static const Level& level(int index);

 private:
  static inline int s_level = 3;
  static inline Level s_{ShadowQuality::HardOnly, ShadowResolution::Medium, 40, 0, 1.0f, 2, 1};
};
