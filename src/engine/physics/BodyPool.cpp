/*
 * Hands out btRigidBody slots from blocks of 128 and recycles them through a free list. Blocks are
 * freed only with the pool, so slots never move.
 */
#include "engine/physics/BodyPool.h"

#include <btBulletDynamicsCommon.h>

namespace pelorin::engine {

namespace {
constexpr std::size_t kSlotsPerBlock = 128;
struct alignas(16) Slot {
  std::byte bytes[sizeof(btRigidBody)];
};
}  // namespace

struct BodyPool::Block {
  Slot slots[kSlotsPerBlock];
};

BodyPool::BodyPool() = default;
BodyPool::~BodyPool() = default;

void* BodyPool::Allocate() {
  if (_free.empty()) {
    _blocks.push_back(std::make_unique<Block>());
    Block& block = *_blocks.back();
    // Handed out front to back: bodies made in a row lie in a row.
    for (std::size_t i = kSlotsPerBlock; i-- > 0;) _free.push_back(block.slots[i].bytes);
  }
  void* slot = _free.back();
  _free.pop_back();
  ++_inUse;
  return slot;
}

void BodyPool::Release(void* slot) {
  _free.push_back(slot);
  --_inUse;
}

void BodyDeleter::operator()(btRigidBody* body) const {
  if (!pool) {
    delete body;
    return;
  }
  // The slot lies inside a block, so the destructor is run by hand and the room is offered for
  // reuse only afterwards.
  body->~btRigidBody();
  pool->Release(body);
}

}  // namespace pelorin::engine
