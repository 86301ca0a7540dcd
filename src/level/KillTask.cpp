#include "level/KillTask.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::KillTask);

namespace pelorin::game {

void KillTask::OnStart() {
  enemies.clear();
  for (ThrowableEnemy* enemy : Finds<ThrowableEnemy>())
    if (std::none_of(enemies.begin(), enemies.end(), [enemy](const auto& known) { return known.Get() == enemy; }))
      enemies.emplace_back(enemy);
  _counted.assign(enemies.size(), false);
  _enemiesKilled = 0;
}

void KillTask::OnFrameTick() {
  std::int32_t killed = 0;
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    // A body removed after its death keeps its place in the count; one removed alive never counts.
    if (!_counted[i] && enemies[i] && enemies[i]->IsKilled()) _counted[i] = true;
    if (_counted[i]) ++killed;
  }
  _enemiesKilled = killed;
}

}  // namespace pelorin::game
