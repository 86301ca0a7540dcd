#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace pelorin::game {

/// Sizes a wall's box collider when its scene or template is validated: the collider on this entity
/// gets size `_to`, and a wall flattened below 1 on its local x loses its first child (switched off).
class WallsHelper : public engine::Behaviour {
 public:
  void OnValidate() override;

  static void Reflect(engine::TypeBuilder<WallsHelper>& t) {
    PELORIN_FIELD(t, _to);
    PELORIN_FIELD(t, _checkForFlatWallss);
  }

  /// The collider's size, local units.
  engine::Vector3 _to{1.0f, 1.0f, 1.0f};
  /// Whether a flat wall (local x scale below 1) switches its first child off.
  bool _checkForFlatWallss = true;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::WallsHelper, "Qorra.WallsHelper");
