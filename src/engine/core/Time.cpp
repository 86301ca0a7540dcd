/*
 * Advances the scaled, real and physics clocks.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace pelorin::engine {

void Time::BeginFrame(float realDelta) {
  realDelta = std::max(realDelta, 0.0f);
  ++_frameCount;
  _unscaledDeltaTime = realDelta;
  _unscaledTime += realDelta;
  // Capped before scaling: a 0.5 s stall at scale 2 adds about 0.667 s of scaled time, while real
  // time gains the full 0.5 s.
  _deltaTime = std::min(realDelta, kMaximumDeltaTime) * _timeScale;
  _time += _deltaTime;
}

void Time::BeginPhysicsTick() {
  _inPhysicsTick = true;
  _fixedTime += kFixedDeltaTime;
}

}  // namespace pelorin::engine
