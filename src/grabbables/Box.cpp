/*
 * Registers both components and turns contacts into shattering.
 */
#include "grabbables/Box.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/GameplaySugar.h"
#include "grabbables/WallIgnoreMarker.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Box);
PELORIN_REGISTER_COMPONENT(pelorin::game::WallIgnoreMarker);

namespace pelorin::game {

void Box::OnContact(const engine::Contact& contact) {
  // Returning before the state check leaves the box whole, so a later contact can still break it.
  if (GameplaySugar::Is<WallIgnoreMarker>(contact)) return;
  if (_state == WeaponState::Drop && _breakIntoPieces) BreakIntoPieces();
}

}  // namespace pelorin::game
