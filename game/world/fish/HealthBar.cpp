/*
 * Shows a hurt fish's health and lets the bar drain towards the real value. `Init` puts the
 * component to sleep, `UpdateParams` wakes it after a hit, and `Update` then turns the bar to the
 * camera and lowers `startHealth` until it meets the item's health.
 */
#include "game/world/fish/HealthBar.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace {
// A maximum of 0 gives an empty bar instead of a division by zero.
float Share(float value, int max) { return max > 0 ? value / static_cast<float>(max) : 0.0f; }
}  // namespace

void HealthBar::Init(const PassportPtr& _pass) {
  if (UI_health) UI_health->SetActive(false);
  // An unhurt fish's bar has nothing to do each frame; the first hit wakes it.
  SetEnabled(false);
  mainCamera = Camera::main();
  pass = _pass;
  startHealth = pass ? static_cast<float>(pass->eqSer.healthAmount) : 0.0f;
}

void HealthBar::UpdateParams() {
  if (!pass) return;
  if (pass->eqSer.healthAmount < pass->eqSer.maxHealth) {
    SetEnabled(true);
    showHealth = true;
    if (UI_health) UI_health->SetActive(true);
    StartRoutine(StartChange());
  } else {
    showHealth = false;
    if (UI_health) UI_health->SetActive(false);
  }
}

Routine HealthBar::StartChange() {
  // The drain is released at the end of the frame, after the bar has been shown.
  co_await EndOfFrame();
  changeHealth = true;
}

void HealthBar::SetMaxHealth(int health) {
  maxValue_ = static_cast<float>(health);
  SetSlider(1);
}

void HealthBar::HealingPerson() {
  if (!pass) return;
  startHealth = static_cast<float>(pass->eqSer.healthAmount);
  SetSlider(Share(startHealth, pass->eqSer.maxHealth));
}

float HealthBar::SliderValue() const { return slider ? slider->localScale().x : 1.0f; }

void HealthBar::SetSlider(float value) {
  if (!slider) return;
  Vector3 s = slider->localScale();
  s.x = Mathf::Clamp01(value);
  slider->SetLocalScale(s);
}

void HealthBar::Update() {
  if (!pass) return;
  const std::int64_t frame = Time::frameCount();
  if (showHealth && frame % 15 == 1 && mainCamera) {
    Transform* cam = mainCamera->transform();
    const Vector3 dir = (transform()->position() - cam->position()).normalized();
    // The up vector is taken from the view direction and the camera's right, which keeps the bar
    // level on screen. A zero direction has no rotation and is skipped.
    if (dir.sqrMagnitude() > 0) transform()->SetRotation(Quaternion::LookRotation(dir, Vector3::Cross(dir, cam->right())));
  }
  const float health = static_cast<float>(pass->eqSer.healthAmount);
  // A hit from 100 to 70 takes 30 steps, about 90 frames.
  if (changeHealth && startHealth > health && frame % deltaHealthChange == 0) {
    startHealth -= 1;
    if (startHealth <= health) changeHealth = false;
    SetSlider(Share(startHealth, pass->eqSer.maxHealth));
  }
}
