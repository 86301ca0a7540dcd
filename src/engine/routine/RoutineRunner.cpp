/*
 * Starts routines, resumes them once their waits are over and frees their coroutine frames when
 * they end. Launch puts a state in _active and steps it at once; during a step the routine calls
 * back into BeginWait or BeginAwait to record what it waits for. OnStage later checks those
 * records once per frame and steps the routines that are due. Finish and StopState end a routine
 * but leave its entry in _active, which is only compacted after the outermost pass, so indices
 * stay valid while routines start and stop each other.
 */
#include "engine/routine/RoutineRunner.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineState.h"

namespace pelorin::engine {

namespace {

// An exception_ptr can't be inspected directly, so it is thrown again and caught by type. It must
// not be null.
std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception of unknown type";
  }
}

}  // namespace

RoutineRunner::RoutineRunner(Engine& engine) : _engine(engine) {
  _onUnobservedFailure = [this](const std::exception_ptr& error) {
    _engine.GetLog().Error("A routine failed and nothing awaited it: " + Describe(error));
  };
}

RoutineRunner::~RoutineRunner() {
  // The coroutine frames go with their states; nothing may resume them once the runner is gone.
  for (auto& s : _active) s->runner = nullptr;
}

// The runner is added as a module the first time an engine needs it.
RoutineRunner& RoutineRunner::Of(Engine& engine) {
  if (auto* runner = engine.GetModule<RoutineRunner>()) return *runner;
  return engine.AddModule<RoutineRunner>(engine);
}

Routine RoutineRunner::Run(Routine routine, Component* owner) {
  Engine* engine = owner ? &owner->GetEngine() : Engine::Current();
  PELORIN_ASSERT(engine, "routines run on an engine: start them from a component or a running frame");
  return Of(*engine).Start(std::move(routine), owner);
}

Routine RoutineRunner::Start(Routine routine, Component* owner) {
  const auto& state = routine.State();
  if (!state) return routine;
  if (state->status != Routine::Status::NotStarted) {
    _engine.GetLog().Error("A routine can be started only once; this one already ran");
    return routine;
  }
  if (owner) {
    if (!owner->IsActiveAndEnabled()) {
      _engine.GetLog().Error("Routine couldn't be started because " + owner->GetName() + " is not active");
      // Ends the routine as Stopped and frees its frame, so IsDone holds and nothing waits on it
      // for good.
      StopState(*state);
      return routine;
    }
    state->owner = Ref<Component>(owner);
    state->owned = true;
    // Comparing counts later also catches an owner that was disabled and enabled again between two
    // passes, which a check of its current state would miss.
    state->ownerDisableCount = owner->DisableCount();
  }
  Launch(state);
  return routine;
}

void RoutineRunner::Launch(const std::shared_ptr<RoutineState>& state) {
  // Runner and status must be set before Step, because the body may wait, start a child or stop
  // itself during its very first run.
  state->runner = this;
  state->status = Routine::Status::Running;
  _active.push_back(state);
  Step(*state);
}

// The child inherits the parent's owner and disable count, so the same change in the owner ends
// both. True means it has already ended and the parent needn't suspend.
bool RoutineRunner::StartChild(RoutineState& parent, const std::shared_ptr<RoutineState>& child) {
  child->owner = parent.owner;
  child->owned = parent.owned;
  child->ownerDisableCount = parent.ownerDisableCount;
  Launch(child);
  return child->status != Routine::Status::Running;
}

void RoutineRunner::Step(RoutineState& state) {
  state.wait = RoutineWaitKind::None;
  state.executing = true;
  // An exception in the body doesn't come out of here: the promise stores it in state.error, so
  // the flag below is always reset.
  state.handle.resume();
  state.executing = false;
  // Completion is tested first, so a routine that asks to stop but reaches its end without another
  // wait counts as finished, not stopped.
  if (state.handle.done()) {
    Finish(state);
  } else if (state.stopRequested) {
    StopState(state);
  }
}

void RoutineRunner::Finish(RoutineState& state) {
  if (state.handle) {
    // The final suspend keeps a completed frame alive until it is destroyed explicitly.
    state.handle.destroy();
    state.handle = {};
  }
  state.until = nullptr;
  state.awaitedChild.reset();
  state.status = state.error ? Routine::Status::Failed : Routine::Status::Succeeded;
  // The awaited flag is set before a child starts, so even one that fails at once is rethrown in
  // its parent rather than reported here.
  if (state.error && !state.awaited) Report(state.error);
}

void RoutineRunner::BeginWait(RoutineState& state, const RoutineWait& wait) {
  const Time& time = _engine.GetTime();
  state.wait = wait.kind;
  // A wait begun in frame 100 can end in frame 101 at the earliest, even one of zero seconds.
  state.notBeforeFrame = time.FrameCount() + 1;
  if (wait.kind == RoutineWaitKind::Scaled) state.due = time.Now(true) + wait.seconds;
  if (wait.kind == RoutineWaitKind::Real) state.due = time.Now(false) + wait.seconds;
  if (wait.kind == RoutineWaitKind::Until) state.until = wait.until;
}

void RoutineRunner::BeginAwait(RoutineState& parent, std::shared_ptr<RoutineState> child, bool startedHere) {
  parent.wait = RoutineWaitKind::Routine;
  // The awaiting routine may go on in the same pass its child ends in; there is no frame to skip.
  parent.notBeforeFrame = 0;
  parent.awaitedChild = std::move(child);
  parent.childStartedHere = startedHere;
}

void RoutineRunner::StopState(RoutineState& state) {
  if (state.status != Routine::Status::Running && state.status != Routine::Status::NotStarted) return;
  if (state.executing) {
    // Its frame is on the stack right now; it is destroyed when it next suspends.
    state.stopRequested = true;
    return;
  }
  // Set before anything is destroyed: destructors of the routine's locals may call Stop again, and
  // that call then returns at the top.
  state.status = Routine::Status::Stopped;
  state.until = nullptr;
  // Only a child this routine started is stopped with it; one that was already running when
  // awaited goes on.
  if (auto child = std::move(state.awaitedChild); child && state.childStartedHere) StopState(*child);
  if (state.handle) {
    state.handle.destroy();
    state.handle = {};
  }
}

bool RoutineRunner::IsWaitOver(const RoutineState& state) const {
  const Time& time = _engine.GetTime();
  if (time.FrameCount() < state.notBeforeFrame) return false;
  switch (state.wait) {
    case RoutineWaitKind::None:
    case RoutineWaitKind::Frame:
      return true;
    case RoutineWaitKind::Scaled:
      return time.Now(true) >= state.due;
    case RoutineWaitKind::Real:
      return time.Now(false) >= state.due;
    case RoutineWaitKind::Until:
      return state.until && state.until();
    case RoutineWaitKind::Routine:
      // However the child ended, the parent is released. A child earlier in _active frees it in
      // the same pass, a later one in the next.
      return !state.awaitedChild || state.awaitedChild->status != Routine::Status::Running;
  }
  return true;
}

void RoutineRunner::OnStage(FrameStage stage, Engine&) {
  if (stage != FrameStage::Routines || _active.empty()) return;
  // Counts nested passes, in case a routine's body runs this stage again; an inner pass must not
  // erase entries the outer loop still indexes.
  ++_passes;
  // Routines started during the pass are appended; they already ran up to their first wait.
  const std::size_t count = _active.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Refers to the state itself, not to the vector slot, so it survives _active growing during
    // Step.
    RoutineState& s = *_active[i];
    if (s.status != Routine::Status::Running) continue;
    if (s.owned && (!s.owner || s.owner->DisableCount() != s.ownerDisableCount)) {
      StopState(s);
      continue;
    }
    bool over = false;
    try {
      over = IsWaitOver(s);
    } catch (...) {
      // A failing predicate of Until fails its routine, like any failure inside it.
      s.error = std::current_exception();
      Finish(s);
      continue;
    }
    if (over) Step(s);
  }
  if (--_passes == 0)
    std::erase_if(_active,
                  [](const std::shared_ptr<RoutineState>& s) { return s->status != Routine::Status::Running; });
}

void RoutineRunner::StopAll() {
  // The size is read anew on each turn, so routines started while others are being destroyed are
  // stopped too.
  for (std::size_t i = 0; i < _active.size(); ++i) StopState(*_active[i]);
}

// Awaited children carry the same owner and are matched as well; routines without an owner are
// left running.
void RoutineRunner::StopOwnedBy(const Component& owner) {
  for (std::size_t i = 0; i < _active.size(); ++i)
    if (_active[i]->owned && _active[i]->owner.Control() == owner.Control()) StopState(*_active[i]);
}

// Ended routines stay in _active until a pass removes them, so the size alone would count too
// many.
std::size_t RoutineRunner::RunningCount() const {
  return static_cast<std::size_t>(std::count_if(_active.begin(), _active.end(),
                                                [](const auto& s) { return s->status == Routine::Status::Running; }));
}

// Replaces the default logging; an empty handler silences these failures.
void RoutineRunner::SetUnobservedFailureHandler(FailureHandler handler) { _onUnobservedFailure = std::move(handler); }

void RoutineRunner::Report(std::exception_ptr error) {
  if (_onUnobservedFailure) _onUnobservedFailure(std::move(error));
}

}  // namespace pelorin::engine
