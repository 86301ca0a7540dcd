/*
 * Stores a scene's entities by owning pointer, with a separate list of roots that only points at
 * them. Each entity records its index in the owning vector, so Release finds it without a search
 * and leaves a null hole behind; Compact closes the holes and renumbers the survivors. Adopt
 * carries a whole subtree between scenes but leaves the root lists alone, which
 * Transform::SetParent updates itself.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Failure.h"

namespace pelorin::engine {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : _engine(engine), _name(std::move(name)), _buildIndex(buildIndex) {}

Scene::~Scene() = default;

Entity& Scene::CreateEntity(std::string name, Transform* parent, bool held) {
  PELORIN_ASSERT(!parent || !parent->GetEntity().IsDestroying(), "can't create an entity under a destroyed parent");
  // A parent's scene takes precedence over this one, so the new entity may be stored in another
  // scene.
  Scene& home = parent ? parent->GetEntity().GetScene() : *this;
  auto owned =
      std::unique_ptr<Entity>(new Entity(home, std::move(name), held || (parent && parent->GetEntity().IsHeld())));
  Entity& entity = *owned;
  entity._sceneSlot = home._entities.size();
  home._entities.push_back(std::move(owned));
  if (parent) {
    entity._transform->_parent = parent;
    parent->_children.push_back(entity._transform);
  } else {
    home._roots.push_back(&entity);
  }
  _engine.RefreshActivity(entity);
  return entity;
}

Entity* Scene::FindRoot(const std::string& name) const {
  for (Entity* e : _roots)
    if (e->GetName() == name && !e->IsDestroying()) return e;
  return nullptr;
}

void Scene::RemoveRoot(Entity& entity) { std::erase(_roots, &entity); }

std::size_t Scene::RootIndexOf(const Entity& entity) const {
  return static_cast<std::size_t>(std::find(_roots.begin(), _roots.end(), &entity) - _roots.begin());
}

std::unique_ptr<Entity> Scene::Release(Entity& entity) {
  PELORIN_ASSERT(
      entity._scene == this && entity._sceneSlot < _entities.size() && _entities[entity._sceneSlot].get() == &entity,
      "entity is not where its scene slot says");
  // The slot stays in the vector as null, so the indexes held by the other entities remain right
  // and EntityCount can subtract it.
  ++_holes;
  return std::move(_entities[entity._sceneSlot]);
}

void Scene::Adopt(Entity& entity) {
  Scene& from = *entity._scene;
  if (&from == this) return;
  // Whole subtree moves: scenes own their entities, and a child always lives in its parent's scene.
  std::vector<Entity*> subtree{&entity};
  // Walked by index because push_back may reallocate the vector during the loop.
  for (std::size_t i = 0; i < subtree.size(); ++i)
    for (Transform* child : subtree[i]->GetTransform().Children()) subtree.push_back(&child->GetEntity());
  for (Entity* e : subtree) {
    auto owned = from.Release(*e);
    e->_scene = this;
    e->_sceneSlot = _entities.size();
    _entities.push_back(std::move(owned));
  }
}

void Scene::Compact() {
  if (_holes == 0) return;
  std::erase_if(_entities, [](const std::unique_ptr<Entity>& e) { return !e; });
  // With slots A, null, C, the erase moves C to 1 while it still records 2; Release would then
  // fail its assertion.
  for (std::size_t i = 0; i < _entities.size(); ++i) _entities[i]->_sceneSlot = i;
  _holes = 0;
}

}  // namespace pelorin::engine
