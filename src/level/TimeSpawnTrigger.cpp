/*
 * Schedules a single delayed call to the inherited Trigger at start.
 */
#include "level/TimeSpawnTrigger.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::TimeSpawnTrigger);

namespace pelorin::game {

void TimeSpawnTrigger::OnStart() {
  // The callback captures this reference instead of a raw `this`, so it can test whether the
  // trigger still exists.
  engine::Ref<TimeSpawnTrigger> self(this);
  GetEngine().Delayed().After(
      _delayBetweenSpawns,
      [self] {
        if (self) self->Trigger();
      },
      engine::Clock::Scaled, engine::Ref<engine::Object>(this));
}

}  // namespace pelorin::game
