/*
 * Finds the spawner on its own entity, caches it, and passes spawn requests on to it.
 */
#include "level/SpawnTrigger.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::SpawnTrigger);

namespace pelorin::game {

ISpawner* SpawnTrigger::Spawner() {
  // A raw interface pointer cannot tell when its object is gone, so the component reference stands
  // guard for it: once that is empty, the lookup runs again.
  if (!_spawnerComponent) {
    _spawner = GetEntity().GetComponent<ISpawner>();
    // Crosses from the interface to the component side of the same object; a null `_spawner` gives
    // null.
    _spawnerComponent = dynamic_cast<engine::Component*>(_spawner);
  }
  return _spawnerComponent ? _spawner : nullptr;
}

engine::Entity* SpawnTrigger::Trigger() {
  ISpawner* spawner = Spawner();
  if (!spawner) {
    engine::LogError("The spawn trigger on " + GetEntity().GetName() + " has no spawner on its entity");
    return nullptr;
  }
  return spawner->Spawn();
}

}  // namespace pelorin::game
