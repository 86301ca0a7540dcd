#pragma once
#include <cstdint>
#include <functional>

namespace pelorin::engine {

class Engine;

/// Runs frames without a window at a fixed frame time (1/60 s unless told otherwise).
class HeadlessLoop {
 public:
  explicit HeadlessLoop(Engine& engine, float frameTime = 1.0f / 60.0f) : _engine(engine), _frameTime(frameTime) {}

  /// Runs `frames` frames; after each, `afterFrame` (if given) may return false to stop early.
  /// Returns the number of frames run.
  std::int64_t Run(std::int64_t frames, const std::function<bool(Engine&)>& afterFrame = {});
  float FrameTime() const { return _frameTime; }
  /// Gives each frame its own time instead (a recording's): the source is asked with the number of the
  /// frame in this run, from 0.
  void SetFrameTimes(std::function<float(std::int64_t frame)> source) { _frameTimes = std::move(source); }

 private:
  Engine& _engine;
  float _frameTime;
  std::function<float(std::int64_t)> _frameTimes;
};

}  // namespace pelorin::engine
