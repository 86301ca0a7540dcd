#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace pelorin::engine {

/// Input for headless runs: a list of steps, each at a frame number, fed to the engine's input as the
/// frame begins. The steps are kept in frame order and read with a cursor, so a frame costs only the steps
/// it plays, however long the script; a step added for a frame already past is never played. A script is also readable
/// from text, one step a line:
///   <frame> key <Name> down|up
///   <frame> pointer down|up|move <x> <y>
class ScriptedInput : public EngineModule {
 public:
  ModuleOrder Order() const override { return ModuleOrder::InputSource; }
  struct Step {
    std::int64_t frame;
    enum Kind { KeyDown, KeyUp, PointerDown, PointerUp, PointerMove } kind;
    Key key = Key::None;
    Vector2 position{0.0f};
  };

  /// Steps of one frame play in the order they were added.
  void Add(Step step);
  void KeyPress(std::int64_t frame, Key key) {
    Add({frame, Step::KeyDown, key, {}});
    Add({frame + 1, Step::KeyUp, key, {}});
  }
  void Tap(std::int64_t frame, Vector2 position, int holdFrames = 1) {
    Add({frame, Step::PointerDown, Key::None, position});
    Add({frame + holdFrames, Step::PointerUp, Key::None, position});
  }

  /// Parses a script; throws Failure naming the file and the line that is wrong.
  static std::vector<Step> Parse(const std::string& text, const std::string& file = "input script");

  void OnStage(FrameStage stage, Engine& engine) override;

 private:
  std::vector<Step> _steps;
  /// The first step not yet played or passed.
  std::size_t _next = 0;
};

}  // namespace pelorin::engine
