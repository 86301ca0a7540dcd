#include "level/HealthSugar.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "framework/ComponentQueries.h"
#include "level/Health.h"

namespace Qorra::Utilities {

using Gameplay::Health;

void HealthSugar::Kill(Pelorin::Entity* target, Pelorin::Entity* killer, float delay, bool checkHierarchy) {
  if (!Pelorin::IsPresent(target)) return;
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
  Pelorin::Tweens::DelayedCall(
      delay,
      [healthRef = Pelorin::Ref<Health>(health), killerRef = Pelorin::Ref<Pelorin::Entity>(killer)] {
        if (healthRef) healthRef->ApplyDamage(killerRef.Get(), healthRef->MaxPoints());
      },
      true);
}

}  // namespace Qorra::Utilities
