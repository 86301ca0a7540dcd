#include "level/HealthSugar.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "framework/ComponentQueries.h"
#include "level/Health.h"

namespace pelorin::game {

void HealthSugar::Kill(engine::Entity* target, engine::Entity* killer, float delay, bool checkHierarchy) {
  if (!engine::IsPresent(target)) return;
  Health* health = target->GetComponent<Health>();
  if (!health && checkHierarchy) {
    health = ComponentQueries::ChildrenGet<Health>(*target);
    if (!health) health = ComponentQueries::ParentGet<Health>(*target);
  }
  if (!health) {
    target->GetEngine().Destroy(*target, delay);
    return;
  }
  // The health or the killer may be gone by the time the call runs: a health destroyed meanwhile is
  // already dead, and a vanished killer is simply no attacker.
  engine::Tweens::DelayedCall(
      delay,
      [healthRef = engine::Ref<Health>(health), killerRef = engine::Ref<engine::Entity>(killer)] {
        if (healthRef) healthRef->ApplyDamage(killerRef.Get(), healthRef->MaxPoints());
      },
      true);
}

}  // namespace pelorin::game
