/*
 * Writes `_isOn` to the colliders found when SwitchColliders is called; changing the field alone
 * has no effect on them until the next call.
 */
#include "level/SwitchCollidersForChildren.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::SwitchCollidersForChildren);

namespace pelorin::game {

void SwitchCollidersForChildren::SwitchColliders() {
  for (engine::Collider* collider : ChildrenGets<engine::Collider>()) collider->SetEnabled(_isOn);
}

}  // namespace pelorin::game
