#include "level/TimeSpawner.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "framework/QMath.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::TimeSpawner);

namespace pelorin::game {

void TimeSpawner::OnFrameTick() {
  const double now = GetEngine().GetTime().Now(true);
  if (!(now > _timeOfNextSpawn) || !IsEnabled()) return;
  // The next time is set before cloning, so a template that fails to clone is tried again only then.
  _timeOfNextSpawn = now + static_cast<double>(QMath::Random(_delayBetweenSpawns.min, _delayBetweenSpawns.max));
  const engine::Transform& self = GetTransform();
  engine::Instantiate(prefab, self.GetPosition(), self.GetRotation());
}

}  // namespace pelorin::game
