#pragma once
#include "engine/core/Math.h"

class Material;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3 };

/// The values RenderSettings holds; defaults as a new scene has them.
struct RenderSettingsState {
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogStart = 0.0f;
  float fogEnd = 300.0f;
  float fogDensity = 0.01f;
  Color ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
  AmbientMode ambientMode = AmbientMode::Flat;
  float ambientIntensity = 1.0f;
  Material* skybox = nullptr;
  Color skyZenith{0.25f, 0.45f, 0.75f, 1.0f};
  Color skyHorizon{0.75f, 0.85f, 0.95f, 1.0f};
};

/// The scene's global look: fog, ambient light and sky.
class RenderSettings {
 public:
  static bool fog() { return s_.fog; }
  static void SetFog(bool v) { s_.fog = v; }
  static Color fogColor() { return s_.fogColor; }
  static void SetFogColor(Color c) { s_.fogColor = c; }
  static FogMode fogMode() { return s_.fogMode; }
  static void SetFogMode(FogMode m) { s_.fogMode = m; }
  static float fogStartDistance() { return s_.fogStart; }
  static void SetFogStartDistance(float v) { s_.fogStart = v; }
  static float fogEndDistance() { return s_.fogEnd; }
  static void SetFogEndDistance(float v) { s_.fogEnd = v; }
  static float fogDensity() { return s_.fogDensity; }
  static void SetFogDensity(float v) { s_.fogDensity = v; }
  static Color ambientLight() { return s_.ambientLight; }
  static void SetAmbientLight(Color c) { s_.ambientLight = c; }
  static AmbientMode ambientMode() { return s_.ambientMode; }
  static void SetAmbientMode(AmbientMode m) { s_.ambientMode = m; }
  static float ambientIntensity() { return s_.ambientIntensity; }
  static void SetAmbientIntensity(float v) { s_.ambientIntensity = v; }
  /// The sky drawn by cameras that clear to the skybox; null gives the built-in gradient.
  static Material* skybox() { return s_.skybox; }
  static void SetSkybox(Material* m) { s_.skybox = m; }
  /// The gradient sky's colours, from the zenith to the horizon.
  static Color skyZenithColor() { return s_.skyZenith; }
  static void SetSkyZenithColor(Color c) { s_.skyZenith = c; }
  static Color skyHorizonColor() { return s_.skyHorizon; }
  static void SetSkyHorizonColor(Color c) { s_.skyHorizon = c; }

  /// How much of the surface colour is left at a distance: 1 is no fog, 0 is all fog.
  /// The shaders use the same formulas.
  static float FogFactor(FogMode mode, float distance, float start, float end, float density);
  /// With the current settings; 1 when fog is off.
  static float FogFactor(float distance);
  /// A colour seen through the current fog at a distance.
  static Color ApplyFog(Color surface, float distance);

  /// Back to the defaults (fog off, grey, exponential squared, 0..300, density 0.01).
  static void Reset();

 private:
  static inline RenderSettingsState s_{};
};
