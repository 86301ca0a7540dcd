/*
 * Adds the same small turn to the entity's rotation on each frame tick.
 */
#include "level/Rotate.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Rotate);

namespace pelorin::game {

void Rotate::OnFrameTick() {
  engine::Transform& transform = GetTransform();
  // At the default 2 degrees a full turn takes 180 ticks; multiplying on the right keeps the axis
  // the entity's own.
  transform.SetRotation(transform.GetRotation() *
                        glm::angleAxis(glm::radians(speed), engine::Vector3(0.0f, 0.0f, -1.0f)));
}

}  // namespace pelorin::game
