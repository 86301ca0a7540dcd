/*
 * Refills a list of handles from a fresh scene search each time, so units need not register or
 * unregister themselves.
 */
#include "enemies/UnitHasher.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::EnemyUnit);
PELORIN_REGISTER_COMPONENT(pelorin::game::UnitHasher);

namespace pelorin::game {

void UnitHasher::Rebuild() {
  // Cleared first, or each rebuild would list the same units again.
  _enemies.clear();
  for (EnemyUnit* enemy : GetEngine().Finds<EnemyUnit>()) _enemies.emplace_back(enemy);
}

void UnitHasher::OnCreate() {
  GameStateMachineUser::OnCreate();
  Rebuild();
}

void UnitHasher::OnEnable() { Rebuild(); }

void UnitHasher::OnStart() { Rebuild(); }

void UnitHasher::OnFrameTick() { Rebuild(); }

}  // namespace pelorin::game
