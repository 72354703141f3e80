#pragma once
// The timing machinery behind every tween handle. Game code never touches these types: it holds
// Tween / Sequence handles (Tween.h) and creates tweens through the Tweens functions.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

class TweenManager;

namespace tween_detail {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Shared state and timing of tweeners and sequences. A core is owned by its TweenManager and
/// reused after it dies; handles tell a reused core from the one they were given by its generation.
class TweenCore {
 public:
  TweenCore() = default;
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Settings.
  float delay = 0;
  float duration = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float overshoot = Easing::kDefaultOvershoot;
  float period = Easing::kDefaultPeriod;
  EaseFunction customEase;
  UpdateType updateType = UpdateType::Normal;
  bool unscaled = false;
  float timeScale = 1;
  bool autoKill = true;
  bool relative = false;
  const void* target = nullptr;
  std::string id;
  std::shared_ptr<LifeToken> targetLife;  // the target's scene object, when it is one
  std::shared_ptr<LifeToken> linkLife;    // an object the tween must not outlive
  TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;

  // State.
  TweenManager* manager = nullptr;
  void (*resetFn)(TweenCore*) = nullptr;  // back to a fresh core of its own kind, for reuse
  int kind = 0;
  std::uint32_t generation = 0;
  TweenCore* parent = nullptr;  // the sequence that owns it
  bool killed = false;
  bool playing = true;
  bool started = false;  // past its delay at least once: start values read, OnStart fired
  bool complete = false;
  bool freshLoop = true;  // the next application is the first of a loop (its start counts)
  float delayElapsed = 0;
  float loopPos = 0;
  int completedLoops = 0;

  virtual bool isSequence() const { return false; }
  /// From(): the given end becomes the start, shown at once, and the current value the end.
  virtual void MakeFrom(bool /*fromRelative*/) {}
  virtual void SetSnapping(bool /*snapping*/) {}

  bool TargetAlive() const { return (!targetLife || targetLife->alive) && (!linkLife || linkLife->alive); }
  bool infinite() const { return loops < 0; }
  /// Every loop, without the delay; infinity for endless loops.
  float FullDuration() const { return infinite() ? kInfinity : duration * static_cast<float>(loops); }
  /// Time since the end of the delay, loops included.
  float Position() const { return static_cast<float>(completedLoops) * duration + loopPos; }
  TweenCore* Root() {
    TweenCore* t = this;
    while (t->parent) t = t->parent;
    return t;
  }

  /// Marks the tween and everything nested in it dead; OnKill fires once for each.
  void MarkKilled();
  /// Reads the start values and fires OnStart, the first time only.
  void Begin();
  /// Advances by dt (>= 0; infinity runs to the end) through as many loops as it spans.
  void Forward(float dt);
  /// Goes to a position past the delay, forward or backward.
  void MoveTo(float position);
  /// Goes to a time measured from the tween's start, its delay included (sequences drive their
  /// nested tweens so).
  void GotoLocal(float time);
  /// Back to its start values, before its delay; nested items go back in reverse order.
  void RewindSilently(bool includeDelay);

  /// Top-level frame step by dt seconds of its clock.
  void Step(float dt);
  /// Jumps to the end of the last loop; OnComplete fires. Endless tweens cannot complete.
  void CompleteNow();
  void Kill(bool completeFirst);

  /// Start values have been read (by From() at creation, or when the tween first starts).
  bool valuesRead = false;

 protected:
  /// Reads the start values (tweeners), once.
  virtual void Startup() {}
  /// Applies the tween at a place within one loop, coming from another place of that loop.
  /// includeFrom: `from` is the loop's start and has not been applied yet.
  virtual void ApplySegment(int loopIndex, float from, float to, bool includeFrom) = 0;
  float EasedAt(int loopIndex, float local) const;

 private:
  void Segment(float from, float to);
};

/// One entry of a sequence's timeline: a nested tween or a callback.
struct SequenceItem {
  float start = 0;
  TweenCore* tween = nullptr;
  TweenCallback callback;
  float end() const;
};

class SequenceCore final : public TweenCore {
 public:
  std::vector<SequenceItem> items;  // by start time; equal starts keep the order they were added
  float lastInsertTime = 0;

  bool isSequence() const override { return true; }
  /// False (with a warning) when the tween cannot join: dead, nested, running, or this sequence.
  bool Accepts(TweenCore* t) const;
  /// Puts a nested tween or callback on the timeline at `at`.
  void Place(float at, TweenCore* t, TweenCallback cb);
  /// Moves everything later to make room at the front.
  void ShiftAll(float by);

 protected:
  void ApplySegment(int loopIndex, float from, float to, bool includeFrom) override;

 private:
  /// The first place after a, toward b, where a callback sits or a nested tween ends.
  float NextBreak(float a, float b) const;
  void ApplyRange(float a, float b, bool includeFrom);
};

/// A handle's check: the manager of that serial still lives.
bool ManagerAlive(std::uint32_t serial);
/// Files the tween under its new update type with its manager.
void Reschedule(TweenCore* c, UpdateType from);
/// Takes the tween off its manager's lists: its sequence steps it from now on.
void Unlist(TweenCore* c);

}  // namespace tween_detail
