/*
 * Draws a delay at start and raises the event either directly or through a routine that waits it
 * out.
 */
#include "level/DoActionOnStart.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/routine/RoutineRunner.h"
#include "framework/QMath.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::DoActionOnStart);

namespace pelorin::game {

void DoActionOnStart::OnStart() {
  const float seconds = QMath::Random(delay.min, delay.max);
  // A delay of zero or less skips the routine, so the event is raised before OnStart returns.
  if (seconds <= 0.0f) {
    action.Raise();
    return;
  }
  engine::RoutineRunner::Run(RaiseAfter(seconds), this);
}

engine::Routine DoActionOnStart::RaiseAfter(float seconds) {
  co_await engine::Routine::Seconds(seconds);
  action.Raise();
}

}  // namespace pelorin::game
