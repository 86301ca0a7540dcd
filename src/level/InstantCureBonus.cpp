/*
 * Passes the heal points to the owner's Health when picked; an absent owner or one without a
 * Health gets nothing.
 */
#include "level/InstantCureBonus.h"

#include "engine/assets/ComponentRegistry.h"
#include "level/Health.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::InstantCureBonus);

namespace pelorin::game {

void InstantCureBonus::OnPick(engine::Entity* owner) {
  if (!engine::IsPresent(owner)) return;
  if (Health* health = owner->GetComponent<Health>()) health->Heal(_healPoints);
}

}  // namespace pelorin::game
