/*
 * Turns trigger entries into picks on behalf of its own entity and then tells its listeners.
 */
#include "level/CollectablesPicker.h"

#include "engine/assets/ComponentRegistry.h"
#include "level/ICollectable.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::CollectablesPicker);

namespace pelorin::game {

void CollectablesPicker::OnTriggerEnter(engine::Collider& other) {
  auto* collectable = other.GetEntity().GetComponent<ICollectable>();
  // A picked item can linger for its lifetime and enter again; Collectable::Pick would throw on
  // it.
  if (!collectable || collectable->IsPicked()) return;
  collectable->Pick(&GetEntity());
  Picked.Raise(&GetEntity());
}

}  // namespace pelorin::game
