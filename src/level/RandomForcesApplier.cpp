/*
 * Draws a force and a torque at start and applies each to the rigidbody as a single impulse.
 */
#include "level/RandomForcesApplier.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "framework/QMath.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::RandomForcesApplier);

namespace pelorin::game {

void RandomForcesApplier::OnStart() {
  auto* body = Get<engine::Rigidbody>();
  if (!body) {
    GetEngine().GetLog().Error("RandomForcesApplier on " + GetName() + " has no rigidbody to push");
    return;
  }
  // With a range of 2 and axes (1, 0, 1), a drawn point (1.5, -0.5, 2) gives the force (1.5, 0,
  // 2).
  body->AddForce(QMath::Multiply(QMath::RandomPointInsideBox(_forceRange), _forceAxes), engine::ForceMode::Impulse);
  body->AddTorque(QMath::Multiply(QMath::RandomPointInsideBox(_torqueRange), _torqueAxes), engine::ForceMode::Impulse);
}

}  // namespace pelorin::game
