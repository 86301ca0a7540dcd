/*
 * Forwards component lookups to the owning entity, whose pointer must already be set, and hands
 * behaviour switches to the engine.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"

namespace pelorin::engine {

Transform& Component::GetTransform() const { return _entity->GetTransform(); }
Engine& Component::GetEngine() const { return _entity->GetEngine(); }
Scene& Component::GetScene() const { return _entity->GetScene(); }
const std::string& Component::GetName() const { return _entity->GetName(); }

void Behaviour::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  // Must precede the refresh: RefreshComponent reads IsEnabled() to choose Awaken or Sleep.
  _enabled = enabled;
  GetEngine().RefreshComponent(*this);
}

}  // namespace pelorin::engine
