#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/RectTransform.h"

/// Coins and sparks that fly between interface elements: copies of a coin effect start at one
/// element and are drawn to the pull point placed over the target.
class CoinsMagnet : public Component {
 public:
  /// The camera that renders the interface and the effects.
  Ref<Camera> m_Camera;
  Ref<RectTransform> startUI, endUI;
  static constexpr float worldZDepth = 12;
  static constexpr float worldZSpark = 5.5f;
  /// The coin effect that is played in place, and the template of its flying copies.
  Ref<ParticleSystem> coinsParticles;
  const Prefab* coinsTemplate = nullptr;
  /// The template of a spark burst.
  const Prefab* sparksTemplate = nullptr;
  Ref<ParticleSystem> upgradeFX;
  /// The point the coins are drawn to.
  Ref<Transform> forceField;
  /// Seconds a coin copy takes to reach the pull point.
  float flightSeconds = 0.9f;
  std::vector<Ref<GameObject>> sparkes, coinsParticlesList;

  void CoinsEffectUI(RectTransform* start, RectTransform* end);
  void CoinsEffect3d(Vector3 box, RectTransform* end);
  void SetPositionsFromUI(RectTransform* start, RectTransform* end);
  void PlayPooledFX();
  void SparksFX(RectTransform* start);
  void UpgradeFX(RectTransform* start);
  void RemoveAllParticles();

  Vector3 GetWorldPositionFromUI(RectTransform* uiElement, float zDepth) const;
  Vector3 GetWorldPositionFromUIWithVerticalOffset(RectTransform* uiElement, float zDepth) const;

  void OnEnable() override;
  void OnDisable() override { subs_.Reset(); }
  void Start() override;
  bool wantsFrameCalls() const override { return false; }

 private:
  GameObject* LaunchCopy(Vector3 at);
  void PullTo(Transform* coins, Vector3 target);
  SubscriptionSet subs_;
};
