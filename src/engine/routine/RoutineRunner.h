#pragma once
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/routine/Routine.h"

namespace pelorin::engine {

class Engine;
class Component;
struct RoutineState;

/// Runs the routines of one engine: resumes those whose wait is over in FrameStage::Routines, stops
/// those whose owner went away, and hands failures nobody awaits to the unobserved-failure handler.
class RoutineRunner final : public EngineModule {
 public:
  ModuleOrder Order() const override { return ModuleOrder::Routines; }
  using FailureHandler = std::function<void(std::exception_ptr)>;

  explicit RoutineRunner(Engine& engine);
  ~RoutineRunner() override;

  /// The engine's runner, added on first use.
  static RoutineRunner& Of(Engine& engine);

  /// Starts a routine on the owner's engine (or the current one when unowned) and returns its handle.
  /// An owned routine stops once the owner is destroyed or disabled (its entity deactivated); an
  /// owner that is not active and enabled refuses the start, with an error line.
  static Routine Run(Routine routine, Component* owner = nullptr);

  /// Starts a routine on this runner; it runs at once up to its first wait.
  Routine Start(Routine routine, Component* owner = nullptr);
  /// Stops every routine, owned or not.
  void StopAll();
  /// Stops the routines this component owns.
  void StopOwnedBy(const Component& owner);
  /// Routines started and not yet done.
  std::size_t RunningCount() const;

  /// Receives failures of routines that no other routine awaits. The default writes an error line.
  void SetUnobservedFailureHandler(FailureHandler handler);

  Engine& GetEngine() const { return _engine; }

  void OnStage(FrameStage stage, Engine& engine) override;

  // Used by the waits and the awaiter.
  void BeginWait(RoutineState& state, const RoutineWait& wait);
  void BeginAwait(RoutineState& parent, std::shared_ptr<RoutineState> child, bool startedHere);
  bool StartChild(RoutineState& parent, const std::shared_ptr<RoutineState>& child);
  static void StopState(RoutineState& state);

 private:
  void Launch(const std::shared_ptr<RoutineState>& state);
  void Step(RoutineState& state);
  void Finish(RoutineState& state);
  bool IsWaitOver(const RoutineState& state) const;
  void Report(std::exception_ptr error);

  Engine& _engine;
  std::vector<std::shared_ptr<RoutineState>> _active;
  FailureHandler _onUnobservedFailure;
  int _passes = 0;
};

}  // namespace pelorin::engine
