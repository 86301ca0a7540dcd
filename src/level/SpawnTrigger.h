#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"
#include "level/ISpawner.h"

namespace pelorin::game {

/// Asks the spawner on its own entity to spawn; derived triggers decide when.
class SpawnTrigger : public SmartScript {
 public:
  static void Reflect(engine::TypeBuilder<SpawnTrigger>&) {}

 protected:
  /// The spawner's new entity; none, with an error in the log, when the entity has no spawner.
  engine::Entity* Trigger();

 private:
  /// The spawner on this entity, found on first use and remembered while it lives.
  ISpawner* Spawner();

  engine::Ref<engine::Component> _spawnerComponent;
  ISpawner* _spawner = nullptr;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::SpawnTrigger, "Qorra.Gameplay.SpawnTrigger");
