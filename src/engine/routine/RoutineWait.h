#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>

namespace pelorin::engine {

struct RoutinePromise;

enum class RoutineWaitKind : std::uint8_t { None, Frame, Scaled, Real, Until, Routine };

/// What a routine waits for; made by Routine::Seconds, RealSeconds, NextFrame and Until, and awaited
/// with co_await inside a Routine.
struct RoutineWait {
  RoutineWaitKind kind = RoutineWaitKind::Frame;
  double seconds = 0.0;
  std::function<bool()> until;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> routine);
  void await_resume() const noexcept {}
};

}  // namespace pelorin::engine
