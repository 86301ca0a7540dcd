/*
 * Draws a single factor at start and applies it to all three axes alike.
 */
#include "level/RandomScaleApplier.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "framework/QMath.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::RandomScaleApplier);

namespace pelorin::game {

void RandomScaleApplier::OnStart() {
  engine::Transform& transform = GetTransform();
  // For a local scale of (2, 1, 1) and a draw of 1.5, relative gives (3, 1.5, 1.5), otherwise
  // (1.5, 1.5, 1.5).
  const engine::Vector3 base = _isRelative ? transform.GetLocalScale() : engine::Vector3(1.0f);
  transform.SetLocalScale(base * QMath::Random(_scaleRange.min, _scaleRange.max));
}

}  // namespace pelorin::game
