/*
 * Runs each started routine as a chain of coroutines sharing one entry, whose `leaf` is the
 * coroutine to resume next. Awaiting a child moves `leaf` down and switches straight into the
 * child; the child's end moves it back up to the parent. The wait functions store a condition in
 * the suspended promise, and the scheduler's two phases test it and call Resume. Finish destroys
 * the frames only when none of them is executing, and Compact later drops the entry from the list.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

// With a parent to go back to, control passes straight to it within the same Resume. At the top of
// the chain, or after a failure, the entry is marked done and control returns to Resume, which
// then destroys the frames.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  if (p.entry) {
    if (p.parent && !p.entry->failed) {
      p.entry->leaf = p.parent;
      return p.parent;
    }
    p.entry->done = true;
  }
  return std::noop_coroutine();
}

// Logs the exception and marks the whole chain failed. The coroutine then reaches its final
// suspend, where the flag keeps the parent from resuming: an exception in a child ends its callers
// too and is not rethrown to them.
void Routine::promise_type::unhandled_exception() {
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  Debug::LogError("Routine stopped by an exception: " + what);
  if (entry) entry->failed = true;
}

// The child has stood at its initial suspend until now; returning its handle starts it.
std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
  auto& cp = child.promise();
  cp.parent = parent;
  cp.entry = parent.promise().entry;
  if (cp.entry) cp.entry->leaf = child;
  return child;
}

namespace routine_detail {
bool WaitAwaiter::await_ready() const noexcept {
  if (wait.kind == RoutineWait::Kind::Until && wait.predicate) return wait.predicate();
  return false;
}
void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
  auto& p = h.promise();
  p.wait = wait;
  p.wait.frame = Time::frameCount();
  p.wait.generation = RoutineScheduler::NextGeneration();
  if (p.entry) p.entry->leaf = h;
}
}  // namespace routine_detail

using routine_detail::WaitAwaiter;

namespace {
RoutineWait MakeWait(RoutineWait::Kind kind) {
  RoutineWait w;
  w.kind = kind;
  return w;
}
}  // namespace

WaitAwaiter NextFrame() { return WaitAwaiter{MakeWait(RoutineWait::Kind::NextFrame)}; }
WaitAwaiter EndOfFrame() { return WaitAwaiter{MakeWait(RoutineWait::Kind::EndOfFrame)}; }
// The deadline is fixed when this is called, not when the result is awaited.
WaitAwaiter Seconds(double seconds) {
  RoutineWait w = MakeWait(RoutineWait::Kind::Seconds);
  w.until = Time::timeAsDouble() + seconds;
  return WaitAwaiter{std::move(w)};
}
WaitAwaiter RealSeconds(double seconds) {
  RoutineWait w = MakeWait(RoutineWait::Kind::RealSeconds);
  w.until = Time::unscaledTimeAsDouble() + seconds;
  return WaitAwaiter{std::move(w)};
}
WaitAwaiter Until(std::function<bool()> predicate) {
  RoutineWait w = MakeWait(RoutineWait::Kind::Until);
  w.predicate = std::move(predicate);
  return WaitAwaiter{std::move(w)};
}
WaitAwaiter While(std::function<bool()> predicate) {
  return Until([p = std::move(predicate)] { return !p(); });
}

bool RoutineHandle::IsRunning() const {
  auto e = entry_.lock();
  return e && !e->done && !e->stopped;
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner) {
  if (!routine) return {};
  auto e = std::make_shared<RoutineEntry>();
  e->leaf = routine.handle();
  e->root = std::move(routine);
  e->root.handle().promise().entry = e.get();
  e->owner = owner;
  e->order = ++nextOrder_;
  entries_.push_back(e);
  RoutineHandle handle(e);
  Resume(e);
  return handle;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineEntry>& e) {
  if (e->done || e->stopped) return;
  e->leaf.promise().wait = RoutineWait{};
  // Counts the resume in progress. A Stop from inside the routine then only sets a flag, since
  // destroying a frame that is executing is undefined.
  ++e->running;
  e->leaf.resume();
  --e->running;
  if ((e->done || e->stopped || e->failed) && e->running == 0) Finish(e);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineEntry>& e) {
  e->done = true;
  // Destroying the frames runs the routines' destructors, which may start or stop routines.
  Routine dead = std::move(e->root);
  // Cleared because it points into the chain that `dead` destroys on return.
  e->leaf = {};
  dirty_ = true;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  auto e = handle.entry().lock();
  if (!e || e->done || e->stopped) return;
  e->stopped = true;
  if (e->running == 0) Finish(e);
}

void RoutineScheduler::StopAll(const void* owner) {
  if (!owner) return;
  // A copy, because Stop can run destructors that start routines and so change `entries_`.
  const auto snapshot = entries_;
  for (const auto& e : snapshot) {
    if (e->owner == owner && !e->done && !e->stopped) Stop(RoutineHandle(e));
  }
}

void RoutineScheduler::StopEverything() {
  const auto snapshot = entries_;
  for (const auto& e : snapshot) Stop(RoutineHandle(e));
  Compact();
}

void RoutineScheduler::RunFramePhase() {
  const std::int64_t frame = Time::frameCount();
  const double now = Time::timeAsDouble();
  const double realNow = Time::unscaledTimeAsDouble();
  // Routines started during this phase wait at least until the next one.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    // Copying the pointer keeps it valid if the resumed routine starts others and the vector
    // reallocates.
    auto e = entries_[i];
    if (e->done || e->stopped || e->running) continue;
    const RoutineWait& w = e->leaf.promise().wait;
    bool ready = false;
    switch (w.kind) {
      case RoutineWait::Kind::NextFrame: ready = frame > w.frame; break;
      case RoutineWait::Kind::Seconds: ready = now >= w.until; break;
      case RoutineWait::Kind::RealSeconds: ready = realNow >= w.until; break;
      // await_ready has already tested the predicate in the starting frame, so testing here begins
      // a frame later.
      case RoutineWait::Kind::Until: ready = w.frame < frame && (!w.predicate || w.predicate()); break;
      default: break;
    }
    if (ready) Resume(e);
  }
  Compact();
}

void RoutineScheduler::RunEndOfFramePhase() {
  struct Waiting {
    std::shared_ptr<RoutineEntry> entry;
    std::uint64_t generation;
  };
  // Collected first, so a routine that asks for the end of the frame again while being resumed
  // waits for the next phase: its new generation no longer matches the one stored here.
  std::vector<Waiting> waiting;
  for (const auto& e : entries_) {
    if (e->done || e->stopped || e->running) continue;
    const RoutineWait& w = e->leaf.promise().wait;
    if (w.kind == RoutineWait::Kind::EndOfFrame) waiting.push_back({e, w.generation});
  }
  for (auto& w : waiting) {
    auto& e = w.entry;
    if (e->done || e->stopped || e->running) continue;
    const RoutineWait& cur = e->leaf.promise().wait;
    if (cur.kind == RoutineWait::Kind::EndOfFrame && cur.generation == w.generation) Resume(e);
  }
  Compact();
}

void RoutineScheduler::Compact() {
  if (!dirty_) return;
  dirty_ = false;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const std::shared_ptr<RoutineEntry>& e) { return e->done && e->running == 0; }),
                 entries_.end());
}

int RoutineScheduler::runningCount() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [](const auto& e) { return !e->done && !e->stopped; }));
}
