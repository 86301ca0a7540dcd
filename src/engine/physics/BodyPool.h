#pragma once
#include <cstddef>
#include <memory>
#include <vector>

class btRigidBody;

namespace pelorin::engine {

/// Storage for a world's Bullet bodies, side by side in blocks. Bullet walks every body of the world
/// several times a step (sleeping ones included); bodies made one by one among their entities' other
/// objects lie pages apart, and those walks then cost a miss of the cache and the page table each.
/// Shared by the world and every body made from it, so it lives as long as the last of them.
class BodyPool {
 public:
  BodyPool();
  ~BodyPool();
  BodyPool(const BodyPool&) = delete;
  BodyPool& operator=(const BodyPool&) = delete;

  /// Room for one btRigidBody, aligned as Bullet wants it.
  void* Allocate();
  void Release(void* slot);
  std::size_t SlotsInUse() const { return _inUse; }

 private:
  struct Block;
  std::vector<std::unique_ptr<Block>> _blocks;
  std::vector<void*> _free;
  std::size_t _inUse = 0;
};

/// Destroys a body made in a pool (or on the heap, when it has none) and gives its room back.
struct BodyDeleter {
  std::shared_ptr<BodyPool> pool;
  void operator()(btRigidBody* body) const;
};
using PooledBody = std::unique_ptr<btRigidBody, BodyDeleter>;

}  // namespace pelorin::engine
