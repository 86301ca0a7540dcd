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

/// The order in which modules run within each stage, set here and nowhere else: a module of an earlier
/// kind runs first; modules of one kind run in the order they were added.
enum class ModuleOrder {
  InputSource,  ///< device and scripted input queue the frame's events (PollInput)
  Services,     ///< services that others call (the link opener)
  Stores,       ///< the save file and the preferences
  Templates,    ///< the template library
  Physics,      ///< the physics world steps and reports contacts
  Routines,     ///< routines resume after the frame tick
  Tweens,       ///< tweens move their targets, the late ones before the cameras follow them
  Cameras,      ///< the camera brain follows the live virtual camera
  Interface,    ///< pointer events after input; the interface's draw list before the renderer draws
  Audio,        ///< sound
  Haptics,      ///< rumble
  Renderer,     ///< draws the frame
  Observer,     ///< tools that watch the frame (reports, probes) run after everything they watch
};

/// A system that takes part in the frame, called at each stage in its ModuleOrder.
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  /// Where the module runs within each stage.
  virtual ModuleOrder Order() const = 0;
  virtual void OnStage(FrameStage stage, Engine& engine) = 0;
  /// A scene is about to be unloaded (its entities are still there).
  virtual void OnSceneUnloading(Scene&) {}
};

}  // namespace pelorin::engine
