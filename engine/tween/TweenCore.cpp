/*
 * Advances tweens through delay, loops and easing, and lets a sequence drive nested tweens on its
 * own clock. Step uses up the delay, calls Begin once and hands the remaining time to Forward,
 * which cuts it at loop ends; MoveTo can also travel backward. Both end in Segment, which calls
 * the virtual ApplySegment. In a sequence that walks the items and calls GotoLocal on nested
 * tweens, so the same path recurses. User callbacks run in the middle of this and may kill the
 * tween, so killed is tested again before work continues.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Math.h"

namespace tween_detail {
namespace {
// While a sequence puts its nested tweens back for a new loop, nothing they pass is announced:
// the player sees a restart, not the timeline played in reverse.
int g_muted = 0;
struct Mute {
  Mute() { ++g_muted; }
  ~Mute() { --g_muted; }
  Mute(const Mute&) = delete;
  Mute& operator=(const Mute&) = delete;
};
void Fire(const TweenCallback& cb) {
  if (cb && g_muted == 0) cb();
}
}  // namespace

// killed is set before any callback runs, so an onKill that kills again returns at once. Nested
// tweens report first, and onKill bypasses Fire, so a muted rewind does not hide it.
void TweenCore::MarkKilled() {
  if (killed) return;
  killed = true;
  playing = false;
  if (isSequence()) {
    for (SequenceItem& item : static_cast<SequenceCore*>(this)->items)
      if (item.tween) item.tween->MarkKilled();
  }
  if (onKill) onKill();
}

void TweenCore::Begin() {
  if (started) return;
  started = true;
  if (!valuesRead) {
    valuesRead = true;
    Startup();
  }
  Fire(onStart);
}

float TweenCore::EasedAt(int loopIndex, float local) const {
  float t = duration > 0 ? local / duration : 1.0f;
  // The mirror comes before the ease, so the return retraces the same curve: with duration 2,
  // local 0.5 in loop 1 gives t 0.25, then 0.75.
  if (loopType == LoopType::Yoyo && (loopIndex & 1)) t = 1 - t;
  if (ease == Ease::Custom) return customEase ? customEase(t) : t;
  return Easing::Evaluate(ease, t, overshoot, period);
}

void TweenCore::Segment(float from, float to) {
  if (!TargetAlive()) {
    Root()->MarkKilled();
    return;
  }
  const bool includeFrom = freshLoop;
  freshLoop = false;
  ApplySegment(completedLoops, from, to, includeFrom);
  if (killed) return;
  Fire(onUpdate);
}

void TweenCore::Forward(float dt) {
  if (killed || complete) return;
  if (duration <= 0) {
    // A zero-length tween has nothing to spread over time: each step lands on the end.
    Segment(0, 0);
    if (killed) return;
    if (infinite()) {
      ++completedLoops;
      freshLoop = true;
      Fire(onStepComplete);
      return;
    }
    completedLoops = loops;
    Fire(onStepComplete);
    if (killed) return;
    complete = true;
    Fire(onComplete);
    return;
  }
  // Infinite time never runs out, so the loop below would not end for an endless tween.
  if (infinite() && std::isinf(dt)) return;
  // Example: duration 2, loops 3, loopPos 1.5 and dt 3 apply 1.5 to 2, then 0 to 2, then 0 to 0.5,
  // leaving completedLoops at 2.
  for (;;) {
    const float toEnd = duration - loopPos;
    if (dt < toEnd) {
      const float from = loopPos;
      loopPos += dt;
      Segment(from, loopPos);
      return;
    }
    const float from = loopPos;
    loopPos = duration;
    dt -= toEnd;
    Segment(from, duration);
    if (killed) return;
    ++completedLoops;
    Fire(onStepComplete);
    if (killed) return;
    if (!infinite() && completedLoops >= loops) {
      complete = true;
      Fire(onComplete);
      return;
    }
    loopPos = 0;
    freshLoop = true;
    if (dt <= 0) return;
    // A frame longer than many loops of an endless tween only needs its last one.
    if (infinite() && dt > duration * 64) dt = std::fmod(dt, duration);
  }
}

void TweenCore::MoveTo(float p) {
  if (killed) return;
  if (p < 0) p = 0;
  if (p >= FullDuration()) {
    Forward(kInfinity);
    return;
  }
  // A completed tween has completedLoops equal to loops and loopPos still at duration, so
  // Position() would count one loop too many.
  const float cur = complete ? FullDuration() : Position();
  if (p > cur) {
    Forward(p - cur);
    return;
  }
  if (p == cur) {
    // Already there, but the start of this loop has not been applied: a zero-length segment writes
    // it and lets callbacks at that place fire.
    if (freshLoop && !complete) Segment(loopPos, loopPos);
    return;
  }
  if (complete) {
    complete = false;
    completedLoops = loops - 1;
    loopPos = duration;
  }
  int targetLoop = duration > 0 ? static_cast<int>(p / duration) : 0;
  if (!infinite()) targetLoop = std::min(targetLoop, loops - 1);
  const float targetPos = p - static_cast<float>(targetLoop) * duration;
  // Going back into an earlier loop enters it from its end; loops in between are skipped. With
  // duration 2, going from 5 to 3 becomes loop 1, segment 2 to 1.
  const float from = targetLoop == completedLoops ? loopPos : duration;
  completedLoops = targetLoop;
  loopPos = targetPos;
  freshLoop = false;
  Segment(from, targetPos);
  if (p == 0) freshLoop = true;
}

void TweenCore::GotoLocal(float time) {
  if (killed) return;
  float p = time - delay;
  if (p < 0) {
    // Still waiting in its delay, so there is nothing to undo. Once started, an earlier time means
    // the start values.
    if (!started) return;
    p = 0;
  }
  delayElapsed = delay;
  if (!started) {
    Begin();
    if (killed) return;
  }
  MoveTo(p);
}

void TweenCore::RewindSilently(bool includeDelay) {
  if (killed) return;
  if (started) {
    Mute mute;
    MoveTo(0);
  }
  // started stays true, so a replay keeps the start values already read and does not fire onStart
  // again.
  completedLoops = 0;
  loopPos = 0;
  complete = false;
  freshLoop = true;
  if (includeDelay) delayElapsed = 0;
}

void TweenCore::Step(float dt) {
  if (killed || !playing || complete) return;
  if (!TargetAlive()) {
    MarkKilled();
    return;
  }
  dt *= timeScale;
  if (delayElapsed < delay) {
    delayElapsed += dt;
    if (delayElapsed < delay) return;
    // The part of the step beyond the delay is kept: delay 1, elapsed 0.9 and dt 0.3 leave 0.2 to
    // play.
    dt = delayElapsed - delay;
    delayElapsed = delay;
  }
  if (!started) {
    Begin();
    if (killed) return;
  }
  Forward(dt);
  if (complete && autoKill && !killed) MarkKilled();
}

void TweenCore::CompleteNow() {
  if (killed || complete || infinite()) return;
  delayElapsed = delay;
  if (!started) {
    Begin();
    if (killed) return;
  }
  Forward(kInfinity);
  // A nested tween stays alive after completing, since its sequence may move it back.
  if (!parent && complete && autoKill && !killed) MarkKilled();
}

void TweenCore::Kill(bool completeFirst) {
  if (completeFirst) CompleteNow();
  MarkKilled();
}

float SequenceItem::end() const { return tween ? start + tween->delay + tween->FullDuration() : start; }

bool SequenceCore::Accepts(TweenCore* t) const {
  const char* problem = nullptr;
  if (started) {
    problem = "a sequence cannot change once it has started";
  } else if (!t || t->killed) {
    problem = "a dead tween cannot join a sequence";
  } else if (t == this) {
    problem = "a sequence cannot contain itself";
  } else if (t->parent) {
    problem = "a tween can belong to one sequence only";
  } else if (t->started || t->delayElapsed > 0) {
    problem = "a tween that has already run cannot join a sequence";
  }
  if (problem) Debug::LogWarning(std::string("Tweens: ") + problem);
  return problem == nullptr;
}

void SequenceCore::Place(float at, TweenCore* t, TweenCallback cb) {
  SequenceItem item;
  item.start = std::max(0.0f, at);
  item.tween = t;
  item.callback = std::move(cb);
  if (t) {
    Unlist(t);
    t->parent = this;
    // A nested endless tween would make the sequence endless from inside; it plays once.
    if (t->infinite()) t->loops = 1;
  }
  const auto pos = std::upper_bound(items.begin(), items.end(), item.start,
                                    [](float s, const SequenceItem& i) { return s < i.start; });
  // An endless tween was cut to one loop above, or its end would be infinity here.
  duration = std::max(duration, item.end());
  items.insert(pos, std::move(item));
}

void SequenceCore::ShiftAll(float by) {
  for (SequenceItem& i : items) i.start += by;
  lastInsertTime += by;
}

void SequenceCore::ApplySegment(int loopIndex, float from, float to, bool includeFrom) {
  if (includeFrom && loopIndex > 0 && loopType != LoopType::Yoyo) {
    // A new loop of a restarting sequence: everything goes back, latest first.
    Mute mute;
    // Where two tweens write the same property, the earlier one writes last and its start value
    // stays.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
      if (it->tween) it->tween->GotoLocal(0);
      if (killed) return;
    }
  }
  // The sequence's own ease bends its clock (backward on the return of a yoyo); an overshooting
  // ease stops at the ends of the timeline.
  const auto timeline = [&](float local) { return Mathf::Clamp(duration * EasedAt(loopIndex, local), 0.0f, duration); };
  float a = timeline(from);
  const float b = timeline(to);
  // A long step is cut where callbacks sit and nested tweens end, so everything on the timeline
  // happens in time order however far one frame jumps.
  bool include = includeFrom;
  for (;;) {
    const float next = NextBreak(a, b);
    ApplyRange(a, next, include);
    if (killed || next == b) return;
    a = next;
    // Each further range leaves out its start and takes its end, so a callback on a cut fires
    // once.
    include = false;
  }
}

float SequenceCore::NextBreak(float a, float b) const {
  float next = b;
  if (b >= a) {
    for (const SequenceItem& item : items) {
      // Starts are sorted, ends are not, so the search stops by start but looks at every end
      // before that.
      if (item.start >= next) break;
      const float at = item.tween ? item.end() : item.start;
      if (at > a && at < next) next = at;
    }
  } else {
    for (const SequenceItem& item : items) {
      // Going back, a nested tween is done at its start.
      if (item.start < a && item.start > next) next = item.start;
    }
  }
  return next;
}

void SequenceCore::ApplyRange(float a, float b, bool includeFrom) {
  if (b >= a) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      SequenceItem& item = items[i];
      if (item.start > b) break;
      if (!item.tween) {
        if ((item.start > a || (includeFrom && item.start >= a)) && g_muted == 0) {
          TweenCallback cb = item.callback;  // the callback may grow or kill this sequence
          if (cb) cb();
          if (killed) return;
        }
        continue;
      }
      if (item.end() < a) continue;
      TweenCore* t = item.tween;
      if (!t->TargetAlive()) {
        Root()->MarkKilled();
        return;
      }
      // Time past the item's end is held at its end: start 1, delay 0.5, one loop of 2 and b 5
      // give 2.5 rather than 4.
      t->GotoLocal(std::min(b - item.start, t->delay + t->FullDuration()));
      if (killed) return;
    }
  } else {
    for (std::size_t n = items.size(); n-- > 0;) {
      SequenceItem& item = items[n];
      // End times are not in order, so earlier items must still be visited.
      if (item.end() < b) continue;
      if (!item.tween) {
        if ((item.start < a || (includeFrom && item.start <= a)) && g_muted == 0) {
          TweenCallback cb = item.callback;
          if (cb) cb();
          if (killed) return;
        }
        continue;
      }
      if (item.start > a) continue;
      TweenCore* t = item.tween;
      if (!t->TargetAlive()) {
        Root()->MarkKilled();
        return;
      }
      t->GotoLocal(std::max(0.0f, b - item.start));
      if (killed) return;
    }
  }
}

}  // namespace tween_detail
