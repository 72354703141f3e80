#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

/// Owns and advances every tween of an engine. Normal tweens advance in the frame's tween phase
/// (after routines, before LateUpdate), Late ones after LateUpdate, Fixed ones with each fixed
/// step, Manual ones through ManualUpdate; each by scaled or unscaled time as it was told.
///
/// A tween made while tweens are being advanced waits for the next step. A tween whose target
/// (or link) is destroyed dies at its next step, with OnKill only; a target that is merely
/// inactive does not stop its tweens. Dead tweens go back to a pool, so steady play allocates
/// nothing.
class TweenManager final : public EngineSystem {
 public:
  TweenManager();
  ~TweenManager() override;

  /// The current engine's manager (made on first use); null without an engine.
  static TweenManager* Current();

  int order() const override { return -100; }
  void OnFixedStep() override;
  void OnTweens() override;
  void OnLayout() override;
  /// Advances Manual tweens.
  void ManualUpdate(float deltaTime, float unscaledDeltaTime);

  /// A fresh core of the given kind with the current defaults, already scheduled.
  template <class C>
  C* Create() {
    auto& freeList = FreeList(KindOf<C>());
    C* c = nullptr;
    if (!freeList.empty()) {
      c = static_cast<C*>(freeList.back());
      freeList.pop_back();
    } else {
      auto owned = std::make_unique<C>();
      c = owned.get();
      c->resetFn = [](tween_detail::TweenCore* p) {
        auto* d = static_cast<C*>(p);
        std::destroy_at(d);
        std::construct_at(d);
      };
      c->kind = KindOf<C>();
      owned_.push_back(std::move(owned));
    }
    Prepare(c);
    return c;
  }
  Tween Handle(tween_detail::TweenCore* c) const { return Tween(c, serial_); }
  std::uint32_t serial() const { return serial_; }
  /// The stream shakes draw from: their own, so they never move the game's random sequence.
  Rng& shakeRandom() { return rng_; }

  /// Calls f on every live top-level tween (not nested in a sequence) until it returns false.
  template <class F>
  void ForEachLive(F&& f) {
    for (auto& list : lists_) {
      const std::size_t n = list.size();
      for (std::size_t i = 0; i < n && i < list.size(); ++i) {
        tween_detail::TweenCore* t = list[i];
        if (!t || t->killed || t->parent) continue;
        if (!t->TargetAlive()) continue;
        if (!f(t)) return;
      }
    }
  }
  /// Moves a tween to the list of its update type.
  void Reschedule(tween_detail::TweenCore* c, UpdateType from);
  /// Takes a tween off the list of that update type (it now belongs to a sequence).
  void Unlist(tween_detail::TweenCore* c, UpdateType type);
  /// Room for this many tweens before any list grows.
  void Reserve(int tweens);
  /// Live top-level tweens, playing or not.
  int ActiveCount();

 private:
  template <class C>
  static int KindOf() {
    static const int kind = NextKind();
    return kind;
  }
  static int NextKind();
  std::vector<tween_detail::TweenCore*>& FreeList(int kind);
  void Prepare(tween_detail::TweenCore* c);
  void StepList(UpdateType type, float scaledDt, float unscaledDt);
  void Recycle(tween_detail::TweenCore* c);

  std::uint32_t serial_;
  std::vector<tween_detail::TweenCore*> lists_[4];
  std::vector<std::unique_ptr<tween_detail::TweenCore>> owned_;
  std::vector<std::vector<tween_detail::TweenCore*>> free_;
  int depth_ = 0;
  Rng rng_{0x5eed};
};
