#include "enemies/CollisionDetector.h"

#include "enemies/EnemyBase.h"
#include "engine/assets/ComponentRegistry.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::CollisionDetector);

namespace pelorin::game {

void CollisionDetector::OnContact(const engine::Contact& contact) {
  EnemyBase* enemy = _enemy.Get();
  // On the enemy's own entity the engine already hands the contact to the enemy; forwarding it again
  // would count one touch twice.
  if (!enemy || &enemy->GetEntity() == &GetEntity()) return;
  enemy->OnContact(contact);
}

}  // namespace pelorin::game
