#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"

namespace pelorin::engine {

class Engine;

/// A loaded scene: it owns its entities, in the order they were created (the order scene queries
/// return them in), and knows its root entities in sibling order.
class Scene {
 public:
  Scene(Engine& engine, std::string name, int buildIndex);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& GetName() const { return _name; }
  /// Position in the build's scene list, -1 for scenes that are not in it.
  int GetBuildIndex() const { return _buildIndex; }
  Engine& GetEngine() const { return _engine; }

  /// Creates an entity, under parent if given (which must not be destroyed). Held entities are being
  /// put together: they stay out of queries and callbacks until Engine::Release.
  Entity& CreateEntity(std::string name, Transform* parent = nullptr, bool held = false);

  /// Every entity, in creation order; entries are null for entities destroyed this frame.
  const std::vector<std::unique_ptr<Entity>>& Entities() const { return _entities; }
  const std::vector<Entity*>& Roots() const { return _roots; }
  std::size_t EntityCount() const { return _entities.size() - _holes; }

  /// The first component of class T (or a subclass) on an active entity, in creation order.
  template <class T>
  T* Find() const {
    for (const auto& e : _entities)
      if (e && e->_activeInHierarchy)
        if (T* found = e->GetComponent<T>()) return found;
    return nullptr;
  }
  template <class T>
  void AppendFinds(std::vector<T*>& out) const {
    for (const auto& e : _entities)
      if (e && e->_activeInHierarchy) e->AppendComponents(out);
  }

  /// The first root entity of this name, or nullptr.
  Entity* FindRoot(const std::string& name) const;

 private:
  friend class Engine;
  friend class Transform;
  void AddRoot(Entity& entity) { _roots.push_back(&entity); }
  void RemoveRoot(Entity& entity);
  std::size_t RootIndexOf(const Entity& entity) const;
  /// Takes an entity and its descendants from their scene into this one.
  void Adopt(Entity& entity);
  std::unique_ptr<Entity> Release(Entity& entity);
  void Compact();

  Engine& _engine;
  std::string _name;
  int _buildIndex;
  std::vector<std::unique_ptr<Entity>> _entities;
  std::vector<Entity*> _roots;
  std::size_t _holes = 0;
};

}  // namespace pelorin::engine
