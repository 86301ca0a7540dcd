#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/routine/RoutineWait.h"

namespace pelorin::engine {

struct RoutineState;
struct RoutinePromise;
class Component;

/// A routine: a C++20 coroutine that waits across frames and is resumed by the frame loop, in the
/// routine stage, on the main thread.
///
///   Routine Blink(Ref<Entity> e) {
///     e->SetActive(false);
///     co_await Routine::Seconds(0.5);   // scaled game time
///     e->SetActive(true);
///   }
///   RoutineRunner::Run(Blink(entity), this);   // owned by this component
///
/// A routine does nothing until it is started (RoutineRunner::Run or co_await from another routine);
/// it then runs at once up to its first wait. A wait never ends in the frame stage that began it.
/// Lambdas that are coroutines must take what they use as parameters: their captures die with the
/// lambda object, long before the routine ends.
class Routine {
 public:
  using promise_type = RoutinePromise;
  enum class Status { NotStarted, Running, Succeeded, Failed, Stopped };

  Routine() = default;
  explicit Routine(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}

  /// Waits for `seconds` of scaled game time (it follows the time scale).
  static RoutineWait Seconds(double seconds) { return {RoutineWaitKind::Scaled, seconds, {}}; }
  /// Waits for `seconds` of real time, whatever the time scale.
  static RoutineWait RealSeconds(double seconds) { return {RoutineWaitKind::Real, seconds, {}}; }
  /// Waits for the routine stage of the next frame.
  static RoutineWait NextFrame() { return {RoutineWaitKind::Frame, 0.0, {}}; }
  /// Waits until the predicate holds, tested once a frame from the next frame on.
  static RoutineWait Until(std::function<bool()> predicate) {
    return {RoutineWaitKind::Until, 0.0, std::move(predicate)};
  }

  Status GetStatus() const;
  /// Started and neither finished nor stopped.
  bool IsRunning() const { return GetStatus() == Status::Running; }
  /// Finished, failed or stopped.
  bool IsDone() const;
  bool IsFailed() const { return GetStatus() == Status::Failed; }
  /// The failure that ended the routine, or null.
  std::exception_ptr Error() const;
  /// Stops the routine where it waits; nothing after that wait runs. A routine may stop itself: it
  /// ends at its next wait. Stopping also stops a routine it started by awaiting it.
  void Stop();
  /// Whether this handle names a routine at all.
  explicit operator bool() const { return static_cast<bool>(_state); }

  const std::shared_ptr<RoutineState>& State() const { return _state; }

  /// Awaiting a routine from another routine starts it (if it has not started) under the same owner and
  /// resumes the awaiting one once it is done; a failure of the awaited routine is thrown there.
  struct Awaiter {
    std::shared_ptr<RoutineState> child;
    bool await_ready() const noexcept;
    bool await_suspend(std::coroutine_handle<RoutinePromise> parent);
    void await_resume() const;
  };
  Awaiter operator co_await() const { return Awaiter{_state}; }

 private:
  std::shared_ptr<RoutineState> _state;
};

struct RoutinePromise {
  RoutineState* state = nullptr;

  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept;
};

}  // namespace pelorin::engine
