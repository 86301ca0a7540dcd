/*
 * Draws one template per call and instantiates it under the spawner; the clones are neither
 * tracked nor reused here.
 */
#include "level/PrefabSpawner.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "framework/EnumerableSugar.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::PrefabSpawner);

namespace pelorin::game {

engine::Entity* PrefabSpawner::Spawn() {
  const engine::TemplateRef& prefab = EnumerableSugar::GetRandomElement(_prefabs);
  engine::Transform& self = GetTransform();
  return &engine::Instantiate(prefab, self.GetPosition(), engine::IdentityRotation(), &self);
}

}  // namespace pelorin::game
