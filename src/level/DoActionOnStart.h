#pragma once
#include "engine/assets/PersistentEvent.h"
#include "engine/assets/Range.h"
#include "engine/assets/Reflection.h"
#include "engine/routine/Routine.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Raises its event once, a drawn delay (scaled seconds) after its start; with no delay, in the start
/// itself. Deactivated before the delay is over, it never raises it.
class DoActionOnStart : public SmartScript {
 public:
  void OnStart() override;

  static void Reflect(engine::TypeBuilder<DoActionOnStart>& t) {
    PELORIN_FIELD(t, action);
    PELORIN_FIELD(t, delay);
  }

  engine::PersistentEvent<> action;
  /// Seconds of game time, drawn uniformly.
  engine::FloatRange delay;

 private:
  engine::Routine RaiseAfter(float seconds);
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::DoActionOnStart, "Qorra.Common.DoActionOnStart");
