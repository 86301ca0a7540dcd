#pragma once
// Copies an entity tree with its reflected fields. Internal to the content pipeline.
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentValues.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"

namespace pelorin::engine {

class EntityCloner {
 public:
  /// Copies `original` with its subtree into `scene` (or under `parent`, in its scene), held. Fields are
  /// copied once the whole tree exists, so references inside it land on the copies.
  Entity& Clone(const Entity& original, Scene& scene, Transform* parent);

  /// The entities made, parents before children.
  const std::vector<Entity*>& Entities() const { return _entities; }

 private:
  Entity& CopyTree(const Entity& original, Scene& scene, Transform* parent);

  struct Pair {
    const Component* from;
    Component* to;
    const ComponentType* type;
  };
  CloneMap _map;
  std::vector<Pair> _pairs;
  std::vector<Entity*> _entities;
};

}  // namespace pelorin::engine
