#pragma once

namespace pelorin::engine {
class Entity;
}  // namespace pelorin::engine

namespace pelorin::game {

/// A component that makes one new entity on request; SpawnTrigger asks the one on its own entity.
class ISpawner {
 public:
  virtual ~ISpawner() = default;
  /// The new entity.
  virtual engine::Entity* Spawn() = 0;
};

}  // namespace pelorin::game
