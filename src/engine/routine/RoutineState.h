#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace pelorin::engine {

class RoutineRunner;

/// The shared record behind a Routine handle: the coroutine frame, what it waits for and how it ended.
/// Owned by the handles and, while it runs, by its runner; it owns the coroutine frame.
struct RoutineState {
  std::coroutine_handle<RoutinePromise> handle;
  RoutineRunner* runner = nullptr;
  Routine::Status status = Routine::Status::NotStarted;

  // Ownership: a routine started for a component stops once that component is destroyed or disabled.
  Ref<Component> owner;
  bool owned = false;
  std::uint32_t ownerDisableCount = 0;

  // The current wait.
  RoutineWaitKind wait = RoutineWaitKind::None;
  double due = 0.0;
  std::int64_t notBeforeFrame = 0;
  std::function<bool()> until;
  std::shared_ptr<RoutineState> awaitedChild;
  bool childStartedHere = false;

  bool executing = false;
  bool stopRequested = false;
  /// Another routine awaits this one, so its failure is observed there, not by the failure handler.
  bool awaited = false;
  std::exception_ptr error;

  RoutineState() = default;
  RoutineState(const RoutineState&) = delete;
  RoutineState& operator=(const RoutineState&) = delete;
  ~RoutineState() {
    if (handle) handle.destroy();
  }
};

}  // namespace pelorin::engine
