/*
 * Finds a container entity by name across the loaded scenes, or creates one under a suffixed name.
 */
#include "framework/TransformFolders.h"

#include "engine/core/Engine.h"
#include "engine/core/Failure.h"

namespace pelorin::game {

engine::Transform& TransformFolders::Get(const std::string& name) {
  engine::Engine* engine = engine::Engine::Current();
  PELORIN_ASSERT(engine, "transform folders live in a running engine's scenes");
  // The first match wins, so later entities of the same name are ignored; an inactive folder
  // counts as missing.
  for (engine::Scene* scene : engine->Scenes().Loaded())
    for (const auto& entity : scene->Entities())
      if (entity && entity->IsActiveInHierarchy() && !entity->IsDestroying() && entity->GetName() == name)
        return entity->GetTransform();
  return engine->CreateEntity(name + " [created at runtime]").GetTransform();
}

}  // namespace pelorin::game
