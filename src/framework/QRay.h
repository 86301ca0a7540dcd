#pragma once
#include <optional>

#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "framework/SmartScriptAlloc.h"

namespace pelorin::game {

/// Casts a ray along its entity's forward direction in physics ticks and keeps the last result.
/// (The file is named after the full name, Qorra.QRay, to tell it from the static utilities::QRay.)
class QRay : public SmartScriptAlloc {
 public:
  static void Reflect(engine::TypeBuilder<QRay>& t) {
    PELORIN_FIELD(t, _layer);
    PELORIN_FIELD(t, _distance);
    PELORIN_FIELD(t, _checkFramesDelay);
    PELORIN_FIELD(t, _is);
  }

  /// The hit of the last cast, or none.
  const std::optional<engine::RaycastHit>& Hit() const { return _hit; }
  /// Whether the last cast hit something.
  bool IsHit() const { return _is; }

  /// Casts unless the delay skips this frame: with a delay d >= 0 it casts only in frames whose count
  /// has a real remainder of 0 by d (so 0 never casts); a negative delay casts every physics tick.
  void OnPhysicsTick() override;

  engine::LayerMask _layer = 0;     ///< layers the ray sees
  float _distance = 0.0f;           ///< world units
  float _checkFramesDelay = -1.0f;  ///< frames between casts; negative: every physics tick
  bool _is = false;
  std::optional<engine::RaycastHit> _hit;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::QRay, "Qorra.QRay");
