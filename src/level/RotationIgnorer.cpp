/*
 * Detaches the entity at start, then places it from the old parent's position and a stored offset
 * on each frame tick.
 */
#include "level/RotationIgnorer.h"

#include "engine/assets/ComponentRegistry.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::RotationIgnorer);

namespace pelorin::game {

void RotationIgnorer::OnStart() {
  engine::Transform& transform = GetTransform();
  // Position and parent are read before detaching, because SetParent(nullptr) changes both.
  _localPosition = transform.GetLocalPosition();
  _parent = engine::Ref<engine::Transform>(transform.GetParent());
  transform.SetParent(nullptr, true);
}

void RotationIgnorer::OnFrameTick() {
  // The offset is added unscaled: local x 2 under a parent of scale 3 ends up 2 units away, not 6.
  if (_parent) GetTransform().SetPosition(_parent->GetPosition() + _localPosition);
}

}  // namespace pelorin::game
