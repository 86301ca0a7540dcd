#include "framework/QTime.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/Tweens.h"

namespace pelorin::game {
namespace {

// A ramp of the scale from `from` to `to`, scaled time, the library's default ease; not awaited.
void Ramp(float from, float to, const std::function<void(float)>& apply) {
  engine::Tweens::To<float>([from] { return from; }, [apply](const float& value) { apply(value); }, to,
                            QTime::SlowMoLerpDuration);
}

}  // namespace

float QTime::TimeScale() {
  engine::Engine* engine = engine::Engine::Current();
  return engine ? engine->GetTime().TimeScale() : 1.0f;
}

void QTime::TimeScale(float) {
  // Deliberately ignored: the game has always played at the engine's time scale, and the finish and
  // the spikes rely on their slow motion not slowing anything (see the class comment).
}

engine::Routine QTime::SlowMoSequence(std::function<void(float)> apply) {
  Ramp(1.0f, SlowMoTimeScale, apply);
  // The hold is whole milliseconds of real time, begun together with the first ramp.
  const double holdMilliseconds = std::round(static_cast<double>(SlowMoDuration) * 1000.0);
  co_await engine::Routine::RealSeconds(holdMilliseconds / 1000.0);
  Ramp(SlowMoTimeScale, 1.0f, apply);
}

engine::Routine QTime::SlowMo() {
  // With no engine there is no clock to slow; the caller must not feel that either.
  if (!engine::Engine::Current()) return {};
  return engine::RoutineRunner::Run(SlowMoSequence([](float value) { TimeScale(value); }));
}

}  // namespace pelorin::game
