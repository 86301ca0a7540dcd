/*
 * Takes one snapshot of the world placement, then overwrites the frozen parts with it on each
 * frame tick.
 */
#include "level/TransformFreezer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::TransformFreezer);

namespace pelorin::game {

void TransformFreezer::OnCreate() {
  _initialPosition = GetTransform().GetPosition();
  _initialRotation = GetTransform().GetRotation();
}

void TransformFreezer::OnFrameTick() {
  engine::Transform& transform = GetTransform();
  if (freezeX || freezeY || freezeZ) {
    // Starts from the current position so that free axes keep their motion: created at (1, 2, 3)
    // and now at (5, 6, 7), with only freezeY set, it goes to (5, 2, 7).
    engine::Vector3 position = transform.GetPosition();
    if (freezeX) position.x = _initialPosition.x;
    if (freezeY) position.y = _initialPosition.y;
    if (freezeZ) position.z = _initialPosition.z;
    transform.SetPosition(position);
  }
  if (freezeRotation) transform.SetRotation(_initialRotation);
}

}  // namespace pelorin::game
