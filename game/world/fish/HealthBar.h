#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/catalogue/EquipmentPassport.h"

class Camera;

/// A small bar over a fish that shows its health once it has been hurt. The shown value runs
/// down one point every third frame until it meets the fish's health, so a hit reads as a drain.
class HealthBar : public Component {
 public:
  /// The bar's visible part, hidden until the fish is hurt.
  Ref<GameObject> UI_health;
  Ref<Camera> mainCamera;
  PassportPtr pass;
  bool showHealth = false;
  /// The health the bar shows now.
  float startHealth = 0;
  bool changeHealth = false;
  /// The bar's fill: its width along x is the shown share of the health, 0 to 1.
  Ref<Transform> slider;
  Ref<GameObject> fill;
  static constexpr int deltaHealthChange = 3;

  void Init(const PassportPtr& _pass);
  /// After a hit: shows the bar while the fish is below full health and lets the value run down.
  void UpdateParams();
  void SetMaxHealth(int health);
  void HealingPerson();
  /// The fill's value, 0 to 1.
  float SliderValue() const;

  void Update() override;

 private:
  void SetSlider(float value);
  Routine StartChange();
  float maxValue_ = 1;
};
