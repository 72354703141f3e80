#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Texture2D;

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

/// A light source. Directional lights shine along the object's forward axis.
class Light : public Component {
 public:
  Light();
  ~Light() override;
  /// Enabled lights on active objects, in creation order.
  static std::vector<Light*> allLights();

  LightType type = LightType::Directional;
  Color color = Color::white;
  float intensity = 1.0f;
  /// Reach of point and spot lights, in metres.
  float range = 10.0f;
  /// Full cone angle of a spot light, in degrees.
  float spotAngle = 30.0f;
  /// A picture projected by the light (caustics under water); null for none.
  const Texture2D* cookie = nullptr;
  /// World size of one repeat of a directional light's cookie.
  float cookieSize = 10.0f;
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 1.0f;
  int cullingMask = -1;

  bool wantsFrameCalls() const override { return false; }
};
