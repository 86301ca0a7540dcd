/*
 * Joins C++20 coroutines to the runner. The promise creates the state that all copies of a Routine
 * share, and a co_await hands the suspended routine to the runner recorded in that state. That
 * runner is set at launch, so nothing can be awaited before then.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Failure.h"

#include "engine/routine/RoutineRunner.h"
#include "engine/routine/RoutineState.h"

namespace pelorin::engine {

Routine RoutinePromise::get_return_object() {
  auto shared = std::make_shared<RoutineState>();
  shared->handle = std::coroutine_handle<RoutinePromise>::from_promise(*this);
  // A plain pointer, since the coroutine frame goes with its state; a shared one would form a
  // cycle.
  state = shared.get();
  return Routine(std::move(shared));
}

void RoutinePromise::unhandled_exception() noexcept { state->error = std::current_exception(); }

void RoutineWait::await_suspend(std::coroutine_handle<RoutinePromise> routine) {
  RoutineState& state = *routine.promise().state;
  PELORIN_ASSERT(state.runner, "a routine waits only once it has been started by a runner");
  state.runner->BeginWait(state, *this);
}

Routine::Status Routine::GetStatus() const { return _state ? _state->status : Status::NotStarted; }

bool Routine::IsDone() const {
  const Status s = GetStatus();
  return s == Status::Succeeded || s == Status::Failed || s == Status::Stopped;
}

std::exception_ptr Routine::Error() const { return _state ? _state->error : nullptr; }

void Routine::Stop() {
  if (_state) RoutineRunner::StopState(*_state);
}

bool Routine::Awaiter::await_ready() const noexcept {
  if (!child) return true;
  const Status s = child->status;
  return s == Status::Succeeded || s == Status::Failed || s == Status::Stopped;
}

bool Routine::Awaiter::await_suspend(std::coroutine_handle<RoutinePromise> parent) {
  RoutineState& state = *parent.promise().state;
  PELORIN_ASSERT(state.runner, "a routine awaits only once it has been started by a runner");
  child->awaited = true;
  const bool startedHere = child->status == Status::NotStarted;
  // Returning false resumes the parent at once, so a child that ends before its first wait costs
  // no frame.
  if (startedHere && state.runner->StartChild(state, child)) return false;  // done without waiting
  state.runner->BeginAwait(state, child, startedHere);
  return true;
}

void Routine::Awaiter::await_resume() const {
  // A stopped child throws nothing; its parent simply carries on.
  if (child && child->status == Status::Failed && child->error) std::rethrow_exception(child->error);
}

}  // namespace pelorin::engine
