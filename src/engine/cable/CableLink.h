#pragma once
#include "engine/assets/Reflection.h"
#include "engine/cable/CableBody.h"
#include "engine/core/Ref.h"

namespace pelorin::engine {

/// One link of a cable, a value record: copy it out, change it, write it back, rebuild.
struct CableLink {
  /// What the link holds: a cable point, a cable shape, or none (the segments at this link go slack
  /// and pull nothing).
  Ref<CableBody> body;
  /// Extra cable given at this link when the cable is rebuilt, world units.
  float slack = 0.0f;
  /// Cable paid out at this link, world units per second; negative takes it in (the cable shortens and
  /// pulls its ends together, never below zero length); zero holds the length.
  float cableSpawnSpeed = 0.0f;

  static void Reflect(TypeBuilder<CableLink>& t) {
    PELORIN_FIELD(t, body);
    PELORIN_FIELD(t, slack);
    PELORIN_FIELD(t, cableSpawnSpeed);
  }
};

}  // namespace pelorin::engine
