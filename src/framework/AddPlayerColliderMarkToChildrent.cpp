/*
 * Registers the component and implements Install, which looks up colliders and marks their
 * entities.
 */
#include "framework/AddPlayerColliderMarkToChildrent.h"

#include "engine/assets/Reflection.h"
#include "engine/physics/Collider.h"
#include "framework/PlayerColliderMark.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::AddPlayerColliderMarkToChildrent);

namespace pelorin::game {

void AddPlayerColliderMarkToChildrent::Install() {
  for (engine::Collider* collider : ChildrenGets<engine::Collider>()) {
    engine::Entity& e = collider->GetEntity();
    // An entity with several colliders gets one mark, and running Install again adds none.
    if (!e.HasComponent<PlayerColliderMark>()) e.AddComponent<PlayerColliderMark>();
  }
}

}  // namespace pelorin::game
