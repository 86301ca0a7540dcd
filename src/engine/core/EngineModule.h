#pragma once

namespace pelorin::engine {

class Engine;
class Scene;

/// The points of the frame at which engine systems (physics, routines, tweens, rendering) do their work.
enum class FrameStage {
  PollInput,    ///< before the input of the frame is applied: sources queue what happened
  Input,        ///< after the input of the frame has been applied
  PhysicsTick,  ///< in each physics step, after every OnPhysicsTick
  PhysicsStep,  ///< in each physics step: the world steps 0.02 s and reports contacts and triggers
  Routines,     ///< after every OnFrameTick: routines and delayed calls that are due
  Tweens,       ///< after the routines: tweens of the frame-tick kind
  LateTick,     ///< after every OnLateFrameTick: late tweens, camera brains
  Render,       ///< the frame is drawn
  EndOfFrame,   ///< after destructions, before a requested scene load
};

/// A system that takes part in the frame. Modules are called in the order they were added.
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  virtual void OnStage(FrameStage stage, Engine& engine) = 0;
  /// A scene is about to be unloaded (its entities are still there).
  virtual void OnSceneUnloading(Scene&) {}
};

}  // namespace pelorin::engine
