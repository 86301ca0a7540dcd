#pragma once
#include "engine/physics/Contact.h"
#include "grabbables/Weapon.h"

/// A box that the hook pulls and throws. A thrown box with `_breakIntoPieces` set shatters on its first
/// contact after its drop phase is over, unless what it hits carries a WallIgnoreMarker. It never
/// shatters while carried, while still in the drop phase, or before it was ever taken.
class Box : public Qorra::Weapon {
 public:
  void OnContact(const Pelorin::Contact& contact) override;

  static void Reflect(Pelorin::TypeBuilder<Box>& t) { t.Base<Qorra::Weapon>(); }
};
