#include "grabbables/Box.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/GameplaySugar.h"
#include "grabbables/WallIgnoreMarker.h"

PELORIN_REGISTER_COMPONENT(Box);
PELORIN_REGISTER_COMPONENT(WallIgnoreMarker);

void Box::OnContact(const Pelorin::Contact& contact) {
  if (Qorra::Utilities::GameplaySugar::Is<WallIgnoreMarker>(contact)) return;
  if (_state == Qorra::WeaponState::Drop && _breakIntoPieces) BreakIntoPieces();
}
