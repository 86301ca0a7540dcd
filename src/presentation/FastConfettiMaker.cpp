/*
 * Runs one routine, started from OnStart, that takes a confetti clone from the scene's pool on
 * each turn and then waits. The routine reaches its component through a Ref and tests it after
 * each wait, before any field is read.
 */
#include "presentation/FastConfettiMaker.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/RoutineRunner.h"
#include "framework/ComponentQueries.h"
#include "framework/LazySugar.h"
#include "framework/QMath.h"
#include "level/PoolHub.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::FastConfettiMaker);

namespace pelorin::game {

void FastConfettiMaker::OnStart() { engine::RoutineRunner::Run(Spawning(engine::Ref<FastConfettiMaker>(this)), this); }

engine::Routine FastConfettiMaker::Spawning(engine::Ref<FastConfettiMaker> self) {
  engine::Ref<PoolHub> hub;
  while (self && self->IsActiveAndEnabled()) {
    // Looked for again on each turn until found, then kept.
    if (!hub) hub = engine::Ref<PoolHub>(LazySugar::FindLazy<PoolHub>());
    if (hub) {
      const engine::Vector3 at = self->GetTransform().GetPosition() + QMath::RandomPointInsideBox(self->_spawnRange);
      if (engine::Entity* burst = hub->Spawn(self->vfx, at)) {
        // A pooled clone comes back switched off: its particles start over each time it is handed out.
        for (engine::ParticleSystem* particles : ComponentQueries::ChildrenGets<engine::ParticleSystem>(*burst))
          particles->Restart();
      }
    }
    // Waits on turns without a hub or a clone too; otherwise the loop would spin without ever
    // yielding.
    co_await engine::Routine::Seconds(self->_spawnDelay);
  }
}

}  // namespace pelorin::game
