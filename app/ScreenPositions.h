#pragma once
#include <cstdio>
#include <map>
#include <string>

#include "core/GameStateMachine.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pelorin::app {
using namespace pelorin::engine;

/// Tells a program that drives the game from outside (a test clicking in the window) where things are
/// drawn and what happens, one line each on `out`, flushed at the end of every frame:
///   screen scene <name>            a scene started (a reload of the same scene too)
///   screen state <state>           the scene's machine accepted a state
///   screen time <seconds>          the unscaled game time, at the end of every frame
///   screen at <path> <x> <y>       a hook target or an interactive button is drawn there (first seen, or
///                                  moved by 2 points or more since its last line)
///   screen gone <path>             it is no longer on the screen
///   screen hook <hand> <state> <target>  a hand's cable changed: its state and what it holds ("-": nothing)
/// Paths are entity paths from the scene's root ("Anchors/Anchor_1", "StartInterface/Play"); positions
/// are window points from the top-left corner (pixels from the top-left in runs without a window).
class ScreenPositions : public EngineModule {
 public:
  explicit ScreenPositions(std::FILE* out = stdout) : _out(out) {}
  ModuleOrder Order() const override { return ModuleOrder::Observer; }
  void OnStage(FrameStage stage, Engine& engine) override;
  void OnSceneUnloading(Scene&) override { _sceneLeft = true; }

 private:
  void Write(const std::string& line);
  void Track(Engine& engine);

  std::FILE* _out;
  bool _wrote = false;
  std::string _scene;
  /// The scene was left: the next one is announced even when it has the same name (a reload).
  bool _sceneLeft = false;
  Ref<game::GameStateMachine> _machine;
  std::map<std::string, Vector2> _shown;
  std::map<std::string, std::string> _hooks;
};

}  // namespace pelorin::app
