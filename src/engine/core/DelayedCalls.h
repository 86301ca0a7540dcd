#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace pelorin::engine {

class Time;

/// Which clock a wait counts: scaled game time (follows the time scale) or unscaled real time.
enum class Clock { Scaled, Real };

using DelayedCallId = std::uint64_t;

/// Calls made a number of seconds from now, in the frame loop's routine stage, in the order they fall
/// due (ties: the order they were asked for). A call with an owner is dropped once the owner is gone.
class DelayedCalls {
 public:
  explicit DelayedCalls(const Time& time) : _time(time) {}

  DelayedCallId After(double seconds, std::function<void()> call, Clock clock = Clock::Real, Ref<Object> owner = {});
  /// Cancels a call that has not run yet; false when it already ran or was never asked for.
  bool Cancel(DelayedCallId id);
  /// Cancels every pending call. Killing every tween does not call it: callers that outlive scenes (the
  /// publisher core's ads) count on their calls surviving scene loads and tween kills.
  void CancelAll();
  std::size_t Pending() const { return _calls.size(); }

  /// Runs what is due by the clocks of this frame. Calls asked for while running wait for the next update.
  void Update();

 private:
  struct Call {
    DelayedCallId id;
    double due;
    Clock clock;
    std::function<void()> call;
    Ref<Object> owner;
  };
  std::vector<Call> _calls;
  std::vector<Call> _running;
  DelayedCallId _nextId = 1;
  const Time& _time;
};

}  // namespace pelorin::engine
