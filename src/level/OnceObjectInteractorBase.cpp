/*
 * Passes physics contacts and trigger entries on to CheckInteraction; each callback returns early
 * when InteractionType admits only the other kind.
 */
#include "level/OnceObjectInteractorBase.h"

namespace pelorin::game {

void OnceObjectInteractorBase::OnContact(const engine::Contact& contact) {
  if (InteractionType() == game::InteractionType::Trigger) return;
  // A contact whose entity is not present is dropped, since CheckInteraction takes a reference.
  if (engine::Entity* other = contact.entity.Get(); engine::IsPresent(other)) CheckInteraction(*other);
}

void OnceObjectInteractorBase::OnTriggerEnter(engine::Collider& other) {
  if (InteractionType() == game::InteractionType::Collision) return;
  CheckInteraction(other.GetEntity());
}

}  // namespace pelorin::game
