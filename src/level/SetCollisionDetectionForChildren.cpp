/*
 * Nothing here runs by itself: the mode reaches the rigidbodies found at the moment Install is
 * called, and bodies added later keep their own.
 */
#include "level/SetCollisionDetectionForChildren.h"

#include "engine/assets/ComponentRegistry.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::SetCollisionDetectionForChildren);

namespace pelorin::game {

void SetCollisionDetectionForChildren::Install() {
  for (engine::Rigidbody* body : ChildrenGets<engine::Rigidbody>())
    body->SetCollisionDetectionMode(_collisionDetection);
}

}  // namespace pelorin::game
