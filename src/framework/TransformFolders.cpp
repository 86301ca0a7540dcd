#include "framework/TransformFolders.h"

#include "engine/core/Engine.h"
#include "engine/core/Failure.h"

namespace Qorra::Utilities {

Pelorin::Transform& TransformFolders::Get(const std::string& name) {
  Pelorin::Engine* engine = Pelorin::Engine::Current();
  PELORIN_ASSERT(engine, "transform folders live in a running engine's scenes");
  for (Pelorin::Scene* scene : engine->Scenes().Loaded())
    for (const auto& entity : scene->Entities())
      if (entity && entity->IsActiveInHierarchy() && !entity->IsDestroying() && entity->GetName() == name)
        return entity->GetTransform();
  return engine->CreateEntity(name + " [created at runtime]").GetTransform();
}

}  // namespace Qorra::Utilities
