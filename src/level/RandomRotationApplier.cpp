/*
 * Composes one random turn onto the rotation the entity already has at start, so the placed
 * orientation stays the centre of the spread.
 */
#include "level/RandomRotationApplier.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "framework/QMath.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::RandomRotationApplier);

namespace pelorin::game {

void RandomRotationApplier::OnStart() {
  // With `_amplitude` 10 and `_axes` (0, 1, 0) only y survives, between -10 and 10 degrees.
  const engine::Vector3 angles = QMath::Multiply(QMath::RandomPointInsideBox(_amplitude), _axes);
  engine::Transform& transform = GetTransform();
  transform.SetRotation(transform.GetRotation() * engine::EulerToQuaternion(angles));
}

}  // namespace pelorin::game
