#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class RoutineScheduler;
struct RoutineEntry;

/// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until };
  Kind kind = Kind::None;
  std::int64_t frame = 0;  // frame in which the wait began
  double until = 0;        // for Seconds (scaled time) and RealSeconds (unscaled time)
  std::function<bool()> predicate;
  std::uint64_t generation = 0;  // tells a fresh wait from the one a phase collected
};

/// A routine: a C++20 coroutine resumed by the engine. Its first step runs inside StartRoutine;
/// it then resumes at the point of the frame its wait belongs to.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::coroutine_handle<promise_type> parent;
    RoutineEntry* entry = nullptr;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle handle() const { return handle_; }
  explicit operator bool() const { return static_cast<bool>(handle_); }

  /// Awaiting another routine runs it at once, up to its first wait; the caller resumes when it ends.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

 private:
  Handle handle_;
};

namespace routine_detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept;
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};
}  // namespace routine_detail

/// Resumes in the next frame, after Update.
routine_detail::WaitAwaiter NextFrame();
/// Resumes at the end of this frame (one started during the end of a frame waits for the next one).
routine_detail::WaitAwaiter EndOfFrame();
/// Resumes once this many seconds of scaled game time have passed.
routine_detail::WaitAwaiter Seconds(double seconds);
/// Resumes once this many seconds of unscaled time have passed.
routine_detail::WaitAwaiter RealSeconds(double seconds);
/// Resumes in the first frame in which the predicate holds (at once when it already does).
routine_detail::WaitAwaiter Until(std::function<bool()> predicate);
/// Resumes in the first frame in which the predicate no longer holds.
routine_detail::WaitAwaiter While(std::function<bool()> predicate);

/// A started routine, as its starter sees it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineEntry> e) : entry_(std::move(e)) {}
  /// True until the routine ends or is stopped.
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  const std::weak_ptr<RoutineEntry>& entry() const { return entry_; }

 private:
  std::weak_ptr<RoutineEntry> entry_;
};

/// One running top-level routine and the chain of routines it awaits.
struct RoutineEntry {
  Routine root;
  Routine::Handle leaf;  // the innermost routine, the one that is suspended
  const void* owner = nullptr;
  std::uint64_t order = 0;
  int running = 0;
  bool done = false;
  bool stopped = false;
  bool failed = false;
};

/// Keeps the running routines in start order and resumes them at their points of the frame.
class RoutineScheduler {
 public:
  ~RoutineScheduler();
  /// Starts a routine: runs its first step now.
  RoutineHandle Start(Routine routine, const void* owner);
  void Stop(const RoutineHandle& handle);
  /// Stops every routine started with this owner.
  void StopAll(const void* owner);
  void StopEverything();
  /// The routine phase: routines waiting for a frame, for seconds or for a condition.
  void RunFramePhase();
  /// The end-of-frame phase.
  void RunEndOfFramePhase();
  int runningCount() const;

  static std::uint64_t NextGeneration() { return ++s_generation; }

 private:
  void Resume(const std::shared_ptr<RoutineEntry>& e);
  void Finish(const std::shared_ptr<RoutineEntry>& e);
  void Compact();
  std::vector<std::shared_ptr<RoutineEntry>> entries_;
  std::uint64_t nextOrder_ = 0;
  bool dirty_ = false;
  static inline std::uint64_t s_generation = 0;
};
