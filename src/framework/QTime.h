#pragma once
#include <functional>

#include "engine/routine/Routine.h"

namespace pelorin::game {

/// The game's handle on the clock: the time scale and the slow-motion sequence.
///
/// Writing TimeScale is accepted and deliberately changes nothing: the game has always played at the
/// engine's own time scale, so the slow-motion sequence (and the player unit's reset to 1) leave the
/// clock as it is. The sequence still runs its full course, which SlowMoSequence lets a caller observe.
class QTime {
 public:
  /// Not used by the sequence; the physics step a real slow motion would scale with.
  static constexpr float FixedDeltaTimeFactor = 0.02f;
  static constexpr float SlowMoTimeScale = 0.2f;
  /// Seconds of real time the slow motion holds.
  static constexpr float SlowMoDuration = 1.5f;
  /// Seconds (scaled) each ramp into and out of the slow motion takes.
  static constexpr float SlowMoLerpDuration = 0.3f;

  /// The running engine's time scale (1 with no engine running).
  static float TimeScale();
  /// Accepted and ignored (see the class comment).
  static void TimeScale(float value);

  /// Starts the slow-motion sequence and returns at once; its failures go to the routine runner's
  /// unobserved-failure handler, never to the caller. Returns the unowned routine's handle.
  static engine::Routine SlowMo();
  /// The sequence with the scale going to `apply` instead of the TimeScale setter: a ramp from 1 to
  /// SlowMoTimeScale over SlowMoLerpDuration, a wait of SlowMoDuration real seconds begun with it, then
  /// the ramp back to 1. Not started; run it with RoutineRunner.
  static engine::Routine SlowMoSequence(std::function<void(float)> apply);
};

}  // namespace pelorin::game
