#pragma once
#include "engine/assets/Reflection.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// A designer's tool: SwitchColliders turns every collider of its active descendants (its own entity
/// included) on or off.
class SwitchCollidersForChildren : public SmartScript {
 public:
  void SwitchColliders();

  static void Reflect(engine::TypeBuilder<SwitchCollidersForChildren>& t) {
    PELORIN_FIELD(t, _isOn);
    t.Method("SwitchColliders", &SwitchCollidersForChildren::SwitchColliders);
  }

  /// What SwitchColliders sets: on or off.
  bool _isOn = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::SwitchCollidersForChildren, "Qorra.SwitchCollidersForChildren");
