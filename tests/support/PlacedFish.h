#pragma once
// A fish as the speargun and the rivals see it, for tests that need a fish at a known place: its
// item, its state, an optional steady drift, and a death that removes it a second later. The
// lake's own fish swim where their seed takes them, which scripted shots cannot follow.
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/diver/DiverWorld.h"

class PlacedFish : public Component, public IFishTarget {
 public:
  PassportPtr passport;
  FishState state = FishState::Moving;
  /// Metres per second while the fish lives: a fish that flees or crosses the view.
  Vector3 drift;
  PassportPtr FishPassport() const override { return passport; }
  bool FishHasPearl() const override { return false; }
  float FishNearAlertDist() const override { return 4; }
  FishState FishCurrentState() const override { return state; }
  Vector3 AimPoint() const override { return transform()->position(); }
  Transform* FishTransform() const override { return transform(); }
  void GetHit() override {}
  void SetState(FishState s) override {
    if (s != FishState::Death) return;
    passport->eqSer.isDead = true;
    state = FishState::None;
    Destroy(gameObject(), 1);
  }
  void Update() override {
    if (state == FishState::Moving) transform()->SetPosition(transform()->position() + drift * Time::deltaTime());
  }
};
