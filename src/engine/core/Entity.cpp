/*
 * Builds an entity around its transform and applies changes of layer, activity and components.
 * Each change is stored first and then passed to the engine, reached through the scene, so that
 * callbacks see the new state.
 */
#include "engine/core/Entity.h"

#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace pelorin::engine {

Entity::Entity(Scene& scene, std::string name, bool held) : _name(std::move(name)), _held(held), _scene(&scene) {
  auto transform = std::unique_ptr<Transform>(new Transform());
  transform->_entity = this;
  _transform = transform.get();
  // Added directly rather than through Attach, so the transform comes first and no engine refresh
  // runs on a half-built entity.
  _components.push_back(std::move(transform));
}

Engine& Entity::GetEngine() const { return _scene->GetEngine(); }

void Entity::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) {
    LogError("Layer " + std::to_string(layer) + " for " + _name + " is outside 0..31");
    return;
  }
  if (layer == _layer) return;
  _layer = layer;
  // Indexed, with the size read anew each time, since a callback may add components and so
  // reallocate the vector.
  for (std::size_t i = 0; i < _components.size(); ++i)
    if (Component* c = _components[i].get(); c && !c->_destroying)
      GetEngine().Dispatch(*c, "OnLayerChanged", [c] { c->OnLayerChanged(); });
}

void Entity::SetActive(bool active) {
  if (_activeSelf == active || _destroying) return;
  _activeSelf = active;
  GetEngine().RefreshActivity(*this);
}

void Entity::Attach(std::unique_ptr<Component> component) {
  PELORIN_ASSERT(!_destroying, "components can't be added to a destroyed entity");
  component->_entity = this;
  // Taken before the move below empties the pointer.
  Component& added = *component;
  _components.push_back(std::move(component));
  GetEngine().RefreshComponent(added);
}

}  // namespace pelorin::engine
