/*
 * Steps the engine in a plain loop, without waiting between frames.
 */
#include "engine/platform/HeadlessLoop.h"

#include "engine/core/Engine.h"

namespace pelorin::engine {

std::int64_t HeadlessLoop::Run(std::int64_t frames, const std::function<bool(Engine&)>& afterFrame) {
  std::int64_t run = 0;
  while (run < frames) {
    _engine.RunFrame(_frameTimes ? _frameTimes(run) : _frameTime);
    // Counted before the callback, so stopping after the first frame returns 1.
    ++run;
    if (afterFrame && !afterFrame(_engine)) break;
  }
  return run;
}

}  // namespace pelorin::engine
