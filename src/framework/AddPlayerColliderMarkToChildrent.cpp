#include "framework/AddPlayerColliderMarkToChildrent.h"

#include "engine/assets/Reflection.h"
#include "engine/physics/Collider.h"
#include "framework/PlayerColliderMark.h"

PELORIN_REGISTER_COMPONENT(Qorra::AddPlayerColliderMarkToChildrent);

namespace Qorra {

void AddPlayerColliderMarkToChildrent::Install() {
  for (Pelorin::Collider* collider : ChildrenGets<Pelorin::Collider>()) {
    Pelorin::Entity& e = collider->GetEntity();
    if (!e.HasComponent<PlayerColliderMark>()) e.AddComponent<PlayerColliderMark>();
  }
}

}  // namespace Qorra
