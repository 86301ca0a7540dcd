#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "support/Testing.h"

namespace pelorin::testing {

/// A headless engine for tests: fixed frames of 1/60 s, input queued by hand, every log line captured
/// (and not printed).
class TestWorld {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  TestWorld();

  Engine& GetEngine() { return engine; }
  Scene& ActiveScene() { return engine.ActiveScene(); }
  Entity& Create(const std::string& name, Transform* parent = nullptr) { return engine.CreateEntity(name, parent); }
  Entity& Create(const std::string& name, Entity& parent) { return engine.CreateEntity(name, &parent.GetTransform()); }

  /// Runs one frame, or n frames, of `dt` seconds each.
  void Frame(float dt = kFrame) { engine.RunFrame(dt); }
  void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) engine.RunFrame(dt);
  }
  /// Runs frames until at least `seconds` of real time have passed.
  void RunFor(double seconds, float dt = kFrame);

  /// Input for the next frame.
  void KeyDown(Key key) { engine.GetInput().QueueKey(key, true); }
  void KeyUp(Key key) { engine.GetInput().QueueKey(key, false); }
  /// A key pressed in the next frame and released in the one after.
  void PressKey(Key key);
  void PointerDown(Vector2 position) { engine.GetInput().QueuePointerButton(0, true, position); }
  void PointerUp(Vector2 position) { engine.GetInput().QueuePointerButton(0, false, position); }
  void PointerMove(Vector2 position) { engine.GetInput().QueuePointerMove(position); }

  bool Logged(LogLevel level, const std::string& text) const { return log.Count(level, text) > 0; }
  int LogCount(LogLevel level, const std::string& text) const { return log.Count(level, text); }

  Engine engine;
  LogCapture log{engine.GetLog()};
};

}  // namespace pelorin::testing
