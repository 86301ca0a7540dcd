/*
 * Turns the children present at start into a pool of templates and instantiates a random one for
 * each spawn. OnStart has to run before Spawn, since it alone fills the pool.
 */
#include "level/CloneSpawner.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Failure.h"
#include "framework/EnumerableSugar.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::CloneSpawner);

namespace pelorin::game {

void CloneSpawner::OnStart() {
  const engine::Transform& self = GetTransform();
  if (self.ChildCount() == 0) throw engine::Failure(kNoChildren);
  // Clones are parented here as well, so the templates are recorded once; reading the children at
  // each spawn would draw from earlier clones too.
  for (const engine::Transform* child : self.Children()) _prefabs.emplace_back(&child->GetEntity());
}

engine::Entity* CloneSpawner::Spawn() {
  // A template destroyed since start is no longer drawn.
  std::erase_if(_prefabs, [](const engine::Ref<engine::Entity>& prefab) { return !prefab; });
  const engine::Ref<engine::Entity>& prefab = EnumerableSugar::GetRandomElement(_prefabs);
  engine::Transform& self = GetTransform();
  return &engine::Instantiate(*prefab, self.GetPosition(), engine::IdentityRotation(), &self);
}

}  // namespace pelorin::game
