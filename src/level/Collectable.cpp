/*
 * Runs a pick in a fixed order: refuse a repeat, mark, schedule the removal, then let the subclass
 * pay out.
 */
#include "level/Collectable.h"

#include "engine/core/Failure.h"
#include "level/HealthSugar.h"

namespace pelorin::game {

void Collectable::Pick(engine::Entity* owner) {
  if (_isPicked) throw engine::Failure(kAlreadyPicked);
  // Set before OnPick, so a pick made again from inside that hook already fails.
  _isPicked = true;
  if (_lifeTimeAfterPick >= 0.0f) HealthSugar::KillSelf(&GetEntity(), _lifeTimeAfterPick);
  OnPick(owner);
}

}  // namespace pelorin::game
