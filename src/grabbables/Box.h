#pragma once
#include "engine/physics/Contact.h"
#include "grabbables/Weapon.h"

namespace pelorin::game {

/// A box that the hook pulls and throws. A thrown box with `_breakIntoPieces` set shatters on its first
/// contact after its drop phase is over, unless what it hits carries a WallIgnoreMarker. It never
/// shatters while carried, while still in the drop phase, or before it was ever taken.
class Box : public Weapon {
 public:
  void OnContact(const engine::Contact& contact) override;

  static void Reflect(engine::TypeBuilder<Box>& t) { t.Base<Weapon>(); }
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Box, "Box");
