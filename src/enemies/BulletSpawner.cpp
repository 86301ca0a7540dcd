/*
 * Fires bullets through a chain of single delayed calls rather than a repeating timer. OnStart
 * checks the template and the delay and schedules the first call; Spawn clones a bullet and
 * schedules the one after it.
 */
#include "enemies/BulletSpawner.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::BulletSpawner);

namespace pelorin::game {

void BulletSpawner::OnStart() {
  if (!bullet.IsSet()) {
    engine::LogError("BulletSpawner " + GetEntity().GetName() + " has no bullet template");
    return;
  }
  // A delay of nothing would clone a bullet every frame for good.
  if (!(delay > 0.0f)) {
    engine::LogError("BulletSpawner " + GetEntity().GetName() + " needs a positive delay");
    return;
  }
  ScheduleNext();
}

void BulletSpawner::ScheduleNext() {
  engine::Ref<BulletSpawner> self(this);
  GetEngine().Delayed().After(
      delay,
      [self] {
        // The Ref is tested because the spawner may be gone by the time the delay is over.
        if (self) self->Spawn();
      },
      engine::Clock::Scaled, engine::Ref<engine::Object>(this));
}

void BulletSpawner::Spawn() {
  // Returning here schedules nothing, so a template or delay lost between shots ends the chain.
  // The negated comparison also refuses a NaN delay.
  if (!bullet.IsSet() || !(delay > 0.0f)) return;
  engine::Instantiate(bullet, GetTransform().GetPosition(), engine::IdentityRotation());
  ++_spawned;
  ScheduleNext();
}

}  // namespace pelorin::game
