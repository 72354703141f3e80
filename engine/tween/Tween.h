#pragma once
// Handles to running tweens.
//
// A tween is made by one of a function of namespace Tweens (Tweens.h, TransformTweens.h, UITweens.h...)
// and steered through the handle it returns. Handles are small values: copy them, keep them in
// fields, chain their setters:
//
//   Tween t = Tweens::LocalMoveY(panel, 0, 0.3f).SetEase(Ease::OutBack).SetUpdate(true)
//                 .OnComplete([this] { Close(); });
//   ...
//   t.Kill();
//
// A handle whose tween has died (finished and auto-killed, killed, or its target destroyed) reads
// as inactive, and everything asked of it does nothing; it never reaches a tween made later.
// Settings are meant for the moment of creation, before the first frame steps the tween.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenSettings.h"
#include "engine/tween/TweenTypes.h"

class Tween;

namespace tween_detail {

/// What every handle can do; setters return the handle's own type for chaining.
template <class Self>
class HandleBase {
 public:
  /// Alive: not finished-and-killed, not killed, target not destroyed.
  bool IsActive() const { return core() != nullptr; }
  /// Active, not paused and not at its end.
  bool IsPlaying() const {
    const TweenCore* c = core();
    return c && c->playing && !c->complete;
  }
  bool IsComplete() const {
    const TweenCore* c = core();
    return c && c->complete;
  }
  /// Seconds played past the delay, over all loops or within the current one.
  float Elapsed(bool includeLoops = true) const {
    const TweenCore* c = core();
    if (!c) return 0;
    if (c->complete) return includeLoops ? c->FullDuration() : c->duration;
    return includeLoops ? c->Position() : c->loopPos;
  }
  /// Length without the delay, over all loops (infinity when endless) or of one loop.
  float Duration(bool includeLoops = true) const {
    const TweenCore* c = core();
    if (!c) return 0;
    return includeLoops ? c->FullDuration() : c->duration;
  }
  float Delay() const {
    const TweenCore* c = core();
    return c ? c->delay : 0;
  }
  int Loops() const {
    const TweenCore* c = core();
    return c ? c->loops : 0;
  }
  int CompletedLoops() const {
    const TweenCore* c = core();
    return c ? c->completedLoops : 0;
  }

  /// The ease of every loop. Back reads overshoot; Elastic reads amplitude and period.
  Self SetEase(Ease ease) const { return Set([&](TweenCore& c) { c.ease = Resolve(ease); }); }
  Self SetEase(Ease ease, float overshoot) const {
    return Set([&](TweenCore& c) {
      c.ease = Resolve(ease);
      c.overshoot = overshoot;
    });
  }
  Self SetEase(Ease ease, float amplitude, float period) const {
    return Set([&](TweenCore& c) {
      c.ease = Resolve(ease);
      c.overshoot = amplitude;
      c.period = period;
    });
  }
  /// A curve of its own (an animation curve's Evaluate, for example).
  Self SetEase(EaseFunction curve) const {
    return Set([&](TweenCore& c) {
      c.ease = Ease::Custom;
      c.customEase = std::move(curve);
    });
  }
  /// Number of loops (-1: endless) and how each follows the last. Ignored once nested.
  Self SetLoops(int loops) const { return SetLoops(loops, Tweens::defaultLoopType); }
  Self SetLoops(int loops, LoopType type) const {
    return Set([&](TweenCore& c) {
      if (c.parent || c.started) return;
      c.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
      c.loopType = type;
    });
  }
  /// Seconds to wait, once, before the first loop. Ignored once nested.
  Self SetDelay(float seconds) const {
    return Set([&](TweenCore& c) {
      if (!c.parent && !c.started) c.delay = seconds > 0 ? seconds : 0;
    });
  }
  /// True: the tween runs on unscaled time, untouched by the time scale (pauses, slow motion).
  Self SetUpdate(bool isIndependentUpdate) const {
    return Set([&](TweenCore& c) { c.unscaled = isIndependentUpdate; });
  }
  Self SetUpdate(UpdateType type, bool isIndependentUpdate = false) const {
    return Set([&](TweenCore& c) {
      const UpdateType was = c.updateType;
      c.updateType = type;
      c.unscaled = isIndependentUpdate;
      if (was != type) Reschedule(&c, was);
    });
  }
  /// The end value is added to the start value read when the tween starts.
  Self SetRelative(bool isRelative = true) const {
    return Set([&](TweenCore& c) {
      if (!c.valuesRead) c.relative = isRelative;
    });
  }
  /// False: the tween stays alive at its end, so it can be rewound or restarted.
  Self SetAutoKill(bool autoKill = true) const {
    return Set([&](TweenCore& c) { c.autoKill = autoKill; });
  }
  /// A name for Tweens::Kill(id) and friends.
  Self SetId(std::string id) const {
    return Set([&](TweenCore& c) { c.id = std::move(id); });
  }
  /// What Tweens::Kill(target) and friends match. A scene object also bounds the tween's life.
  Self SetTarget(const Object* target) const {
    return Set([&](TweenCore& c) {
      c.target = target;
      c.targetLife = target ? target->lifeToken() : nullptr;
    });
  }
  Self SetTarget(const void* target) const {
    return Set([&](TweenCore& c) {
      c.target = target;
      c.targetLife = nullptr;
    });
  }
  /// The tween dies with this object (its callbacks capture it, say), whatever its target.
  Self SetLink(const Object* obj) const {
    return Set([&](TweenCore& c) { c.linkLife = obj ? obj->lifeToken() : nullptr; });
  }
  /// Speed of this tween alone.
  Self SetTimeScale(float scale) const {
    return Set([&](TweenCore& c) { c.timeScale = scale < 0 ? 0 : scale; });
  }

  /// After the delay, the first time it plays.
  Self OnStart(TweenCallback cb) const { return Set([&](TweenCore& c) { c.onStart = std::move(cb); }); }
  /// Every time the tween applies its value.
  Self OnUpdate(TweenCallback cb) const { return Set([&](TweenCore& c) { c.onUpdate = std::move(cb); }); }
  /// At the end of every loop.
  Self OnStepComplete(TweenCallback cb) const {
    return Set([&](TweenCore& c) { c.onStepComplete = std::move(cb); });
  }
  /// At the end of the last loop (also when completed by Complete()).
  Self OnComplete(TweenCallback cb) const { return Set([&](TweenCore& c) { c.onComplete = std::move(cb); }); }
  /// When the tween dies, however it dies; the only callback a destroyed target still gets.
  Self OnKill(TweenCallback cb) const { return Set([&](TweenCore& c) { c.onKill = std::move(cb); }); }

  // Control. Nested tweens follow their sequence and ignore these.
  void Play() const {
    if (TweenCore* c = top()) c->playing = true;
  }
  void Pause() const {
    if (TweenCore* c = top()) c->playing = false;
  }
  void TogglePause() const {
    if (TweenCore* c = top()) c->playing = !c->playing;
  }
  /// Back to the start (and its delay) and playing.
  void Restart(bool includeDelay = true) const {
    if (TweenCore* c = top()) {
      c->RewindSilently(includeDelay);
      c->playing = true;
    }
  }
  /// Back to the start values (and its delay), paused.
  void Rewind(bool includeDelay = true) const {
    if (TweenCore* c = top()) {
      c->RewindSilently(includeDelay);
      c->playing = false;
    }
  }
  /// Jumps to the end of its last loop, firing what it passes and OnComplete. No effect on
  /// endless loops.
  void Complete() const {
    if (TweenCore* c = top()) c->CompleteNow();
  }
  /// Goes to a time past the delay (loops included), then plays or stays paused.
  void Goto(float position, bool andPlay = false) const {
    if (TweenCore* c = top()) {
      c->delayElapsed = c->delay;
      if (!c->started) c->Begin();
      if (c->killed) return;
      c->MoveTo(position);
      c->playing = andPlay;
    }
  }
  /// Stops the tween where it is (or at its end, with complete); OnKill fires.
  void Kill(bool complete = false) const {
    if (TweenCore* c = top()) c->Kill(complete);
  }

  TweenCore* core() const {
    if (!core_ || !ManagerAlive(serial_) || core_->generation != generation_ || core_->killed) return nullptr;
    return core_;
  }

 protected:
  HandleBase() = default;
  HandleBase(TweenCore* c, std::uint32_t serial) : core_(c), generation_(c ? c->generation : 0), serial_(serial) {}

  template <class F>
  Self Set(F&& f) const {
    if (TweenCore* c = core()) f(*c);
    return static_cast<const Self&>(*this);
  }
  TweenCore* top() const {
    TweenCore* c = core();
    return c && !c->parent ? c : nullptr;
  }
  static Ease Resolve(Ease e) { return e == Ease::Unset ? Tweens::defaultEaseType : e; }

  TweenCore* core_ = nullptr;
  std::uint32_t generation_ = 0;
  std::uint32_t serial_ = 0;
};

}  // namespace tween_detail

/// A handle to a tweener or a sequence.
class Tween : public tween_detail::HandleBase<Tween> {
 public:
  Tween() = default;
  Tween(tween_detail::TweenCore* c, std::uint32_t serial) : HandleBase(c, serial) {}

  /// Plays from the given end value to the current one instead; the start shows at once.
  /// isRelative: the given value is added to the current one.
  Tween From(bool isRelative = false) const;
  /// Whole units only (pixels, counters).
  Tween SetSnapping(bool snapping = true) const;

  friend bool operator==(const Tween& a, const Tween& b) { return a.core() == b.core(); }
};

using Tweener = Tween;

/// A timeline of tweens, intervals and callbacks, played as one tween. Nested tweens belong to
/// the sequence from the moment they are added: they cannot be steered on their own, and
/// Tweens::Kill(target) finds the sequence only through its own target or id. Build a sequence
/// completely before nesting it in another, and before its first step. Its ease (Linear unless
/// set) bends the timeline's clock; callbacks fire in time order, once per loop. If the target of
/// a nested tween is destroyed, the whole sequence dies.
class Sequence : public tween_detail::HandleBase<Sequence> {
 public:
  Sequence() = default;
  Sequence(tween_detail::TweenCore* c, std::uint32_t serial) : HandleBase(c, serial) {}
  operator Tween() const { return Tween(core_, serial_); }  // NOLINT: a sequence is a tween

  /// At the end of the timeline.
  Sequence Append(const Tween& t) const;
  /// At the same time as the last tween added by Append, Join, Insert or Prepend.
  Sequence Join(const Tween& t) const;
  /// At a time of its own; nothing moves.
  Sequence Insert(float atPosition, const Tween& t) const;
  /// At the start, moving everything else later.
  Sequence Prepend(const Tween& t) const;
  Sequence AppendInterval(float seconds) const;
  Sequence PrependInterval(float seconds) const;
  Sequence AppendCallback(TweenCallback cb) const;
  Sequence InsertCallback(float atPosition, TweenCallback cb) const;
  Sequence PrependCallback(TweenCallback cb) const;

 private:
  tween_detail::SequenceCore* seq(const Tween* t) const;
};
