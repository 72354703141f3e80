/*
 * Builds tweens from getter and setter pairs through the factory functions, and runs bulk calls
 * over the live tweens of the current manager. A bulk call goes through ForMatches, which takes a
 * list of handles from Find and then acts on them one by one; the IsTweening queries read the same
 * kind of list without acting. The shared state is the manager, looked up afresh through
 * TweenManager::Current(). When there is none, searches come back empty and counts are zero.
 */
#include "engine/tween/Tweens.h"

#include <vector>

#include "engine/tween/TweenFactory.h"

using tween_detail::NewValue;
using tween_detail::TweenCore;

namespace {
// Collects first: completing or killing runs callbacks, which may make or kill other tweens.
template <class Match>
std::vector<Tween> Find(Match&& match) {
  std::vector<Tween> out;
  TweenManager* m = TweenManager::Current();
  if (!m) return out;
  m->ForEachLive([&](TweenCore* t) {
    // Keeps handles, not raw pointers, so that ForMatches can still ask whether a tween is active
    // after earlier actions have run.
    if (match(t)) out.push_back(m->Handle(t));
    return true;
  });
  return out;
}

// Compares addresses only. A null target matches nothing, so it does not sweep up the tweens that
// have no target.
auto ByTarget(const void* target) {
  return [target](const TweenCore* t) { return target && t->target == target; };
}
// An empty id matches nothing, so tweens without an id are left alone. The view is read only while
// Find collects, before any action runs.
auto ById(std::string_view id) {
  return [id](const TweenCore* t) { return !id.empty() && t->id == id; };
}
auto Any() {
  return [](const TweenCore*) { return true; };
}

// Returns how many tweens were acted on, whether or not the action changed them: pausing an
// already paused tween still counts.
template <class Match, class Act>
int ForMatches(Match&& match, Act&& act) {
  int n = 0;
  for (const Tween& t : Find(std::forward<Match>(match))) {
    // An earlier action's callback may have ended this tween. With matches A, B and C, if killing
    // A also kills B, then B is skipped and the result is 2.
    if (!t.IsActive()) continue;
    act(t);
    ++n;
  }
  return n;
}
}  // namespace

namespace Tweens {

void Init(int tweenersCapacity, int sequencesCapacity) { SetTweensCapacity(tweenersCapacity, sequencesCapacity); }

void SetTweensCapacity(int tweenersCapacity, int sequencesCapacity) {
  // Both capacities go into one reservation: the defaults of 200 and 50 reserve 250.
  if (TweenManager* m = TweenManager::Current()) m->Reserve(tweenersCapacity + sequencesCapacity);
}

// The tweener's setter takes a const reference and the caller's takes a value, so a lambda adapts
// one to the other. No target is given, so a search by target does not find the tween as made
// here.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
  return NewValue<float>(std::move(getter), [s = std::move(setter)](const float& v) { s(v); }, endValue, duration,
                         nullptr, nullptr);
}
// ValueMath<int> rounds halves away from zero: going from 0 to 5, an eased progress of 0.5 gives
// 2.5 and writes 3.
Tween To(std::function<int()> getter, std::function<void(int)> setter, int endValue, float duration) {
  return NewValue<int>(std::move(getter), [s = std::move(setter)](const int& v) { s(v); }, endValue, duration,
                       nullptr, nullptr);
}
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue, float duration) {
  return NewValue<Vector2>(std::move(getter), [s = std::move(setter)](const Vector2& v) { s(v); }, endValue,
                           duration, nullptr, nullptr);
}
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float duration) {
  return NewValue<Vector3>(std::move(getter), [s = std::move(setter)](const Vector3& v) { s(v); }, endValue,
                           duration, nullptr, nullptr);
}
Tween To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 endValue, float duration) {
  return NewValue<Vector4>(std::move(getter), [s = std::move(setter)](const Vector4& v) { s(v); }, endValue,
                           duration, nullptr, nullptr);
}
// All four channels are mixed without clamping, so an ease that overshoots can write values beyond
// the end colour.
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration) {
  return NewValue<Color>(std::move(getter), [s = std::move(setter)](const Color& v) { s(v); }, endValue, duration,
                         nullptr, nullptr);
}
Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion endValue,
         float duration) {
  // The false selects the end rotation over Euler angles, so the zero vector only fills its place.
  return tween_detail::NewRotation(std::move(getter), [s = std::move(setter)](const Quaternion& q) { s(q); }, false,
                                   Vector3::zero, endValue, RotateMode::Fast, duration, nullptr, nullptr);
}
Tween ToAxis(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float endValue, float duration,
             AxisConstraint axis) {
  // Only the chosen component of end matters, because ValueTweener::Write copies that one into a
  // fresh reading. From (1, 2, 3) along Y to 10, half way writes (1, 6, 3); if x has become 4
  // meanwhile, it writes (4, 6, 3).
  Vector3 end;
  if (axis == AxisConstraint::X) end.x = endValue;
  if (axis == AxisConstraint::Y) end.y = endValue;
  if (axis == AxisConstraint::Z) end.z = endValue;
  return NewValue<Vector3>(std::move(getter), [s = std::move(setter)](const Vector3& v) { s(v); }, end, duration,
                           nullptr, nullptr, axis);
}
Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endValue, float duration) {
  // The getter is copied, not moved, because the setter lambda below needs it too.
  return NewValue<float>([g = getter] { return g().a; },
                         [g = getter, s = std::move(setter)](const float& a) {
                           // Reads the colour again for each write, so changes made to red, green
                           // and blue during the tween survive.
                           Color c = g();
                           c.a = a;
                           s(c);
                         },
                         endValue, duration, nullptr, nullptr);
}

::Sequence Sequence() {
  TweenManager* m = TweenManager::Current();
  if (!m) return {};
  auto* c = m->Create<tween_detail::SequenceCore>();
  // A timeline keeps its own pace unless told otherwise; its tweens carry the easing.
  c->ease = Ease::Linear;
  // The leading :: is needed because inside this namespace plain Sequence names this function, not
  // the handle class.
  return ::Sequence(c, m->serial());
}

int Kill(const void* target, bool complete) {
  return ForMatches(ByTarget(target), [&](const Tween& t) { t.Kill(complete); });
}
int Kill(std::string_view id, bool complete) {
  return ForMatches(ById(id), [&](const Tween& t) { t.Kill(complete); });
}
// Without this overload a string literal would convert to const void* and be searched for as a
// target. A null id becomes an empty one, which matches nothing.
int Kill(const char* id, bool complete) { return Kill(std::string_view(id ? id : ""), complete); }
int KillAll(bool complete) {
  return ForMatches(Any(), [&](const Tween& t) { t.Kill(complete); });
}
int Complete(const void* target) {
  return ForMatches(ByTarget(target), [](const Tween& t) { t.Complete(); });
}
int Complete(std::string_view id) {
  return ForMatches(ById(id), [](const Tween& t) { t.Complete(); });
}
int Complete(const char* id) { return Complete(std::string_view(id ? id : "")); }
// Tweens that callbacks create during the sweep are not in the collected list, so a callback that
// starts a new tween cannot keep this going forever.
int CompleteAll() {
  return ForMatches(Any(), [](const Tween& t) { t.Complete(); });
}
int Pause(const void* target) {
  return ForMatches(ByTarget(target), [](const Tween& t) { t.Pause(); });
}
int Play(const void* target) {
  return ForMatches(ByTarget(target), [](const Tween& t) { t.Play(); });
}
int Restart(const void* target, bool includeDelay) {
  return ForMatches(ByTarget(target), [&](const Tween& t) { t.Restart(includeDelay); });
}
int Rewind(const void* target, bool includeDelay) {
  return ForMatches(ByTarget(target), [&](const Tween& t) { t.Rewind(includeDelay); });
}
int PauseAll() {
  return ForMatches(Any(), [](const Tween& t) { t.Pause(); });
}
int PlayAll() {
  return ForMatches(Any(), [](const Tween& t) { t.Play(); });
}

bool IsTweening(const void* target, bool alsoCheckIfIsPlaying) {
  // Any match is enough unless playing is asked for too; then paused matches are passed over and
  // the search goes on.
  for (const Tween& t : Find(ByTarget(target)))
    if (!alsoCheckIfIsPlaying || t.IsPlaying()) return true;
  return false;
}
bool IsTweening(std::string_view id, bool alsoCheckIfIsPlaying) {
  for (const Tween& t : Find(ById(id)))
    if (!alsoCheckIfIsPlaying || t.IsPlaying()) return true;
  return false;
}
bool IsTweening(const char* id, bool alsoCheckIfIsPlaying) {
  return IsTweening(std::string_view(id ? id : ""), alsoCheckIfIsPlaying);
}

int TotalActiveTweens() {
  TweenManager* m = TweenManager::Current();
  return m ? m->ActiveCount() : 0;
}
int TotalPlayingTweens() {
  // Both flags are needed: a finished tween that is still live may keep its playing flag.
  return static_cast<int>(Find([](const TweenCore* t) { return t->playing && !t->complete; }).size());
}

void ManualUpdate(float deltaTime, float unscaledDeltaTime) {
  if (TweenManager* m = TweenManager::Current()) m->ManualUpdate(deltaTime, unscaledDeltaTime);
}

Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
  ::Sequence s = Tweens::Sequence();
  // The sequence holds nothing but the wait, so its completion marks the end of the delay. Without
  // a manager the handle is empty and the callback is dropped, not run at once.
  s.AppendInterval(delay).OnComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
  return s;
}

Tween Float(float from, float to, float duration, std::function<void(float)> onValue) {
  // The getter returns the captured number, so the start is the same whenever the tween begins to
  // play.
  return NewValue<float>([from] { return from; },
                         [cb = std::move(onValue)](const float& v) {
                           // Calling an empty std::function would throw, so a missing onValue is
                           // simply skipped.
                           if (cb) cb(v);
                         },
                         to, duration, nullptr, nullptr);
}

float EasedValue(float from, float to, float t, Ease ease) {
  if (ease == Ease::Unset) ease = Tweens::defaultEaseType;
  // Neither t nor the eased result is clamped here: from 10 to 20, an eased 0.25 gives 12.5 and an
  // eased 1.1 gives 21.
  return from + (to - from) * Easing::Evaluate(ease, t);
}
float EasedValue(float from, float to, float t, const EaseFunction& curve) {
  // An empty curve means linear, so t is used as it is.
  return from + (to - from) * (curve ? curve(t) : t);
}

}  // namespace Tweens
