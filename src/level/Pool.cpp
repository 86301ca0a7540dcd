/*
 * Lends out clones of one template and takes them back, so that a spawn instantiates only when no
 * clone is waiting. Init fills the ring through MakeClone and Enqueue. Spawn takes a clone from
 * Dequeue, or from MakeClone when that finds none, and starts the member's countdown, which ends
 * in HideEffect and Enqueue. The waiting clones occupy `_count` slots from `_head` on, wrapping at
 * the vector's size, and `_queued` on a member mirrors its presence there.
 */
#include "level/Pool.h"

#include <algorithm>
#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Pool);

namespace pelorin::game {

const std::shared_ptr<const PoolType>& Pool::TypeShared() const {
  if (!_type && !_typeLoaded && _poolType.IsSet()) {
    // Set before the load, so a missing asset is looked up and logged once, not on every call.
    _typeLoaded = true;
    _type = engine::Load(_poolType);
    if (!_type)
      engine::LogError("The pool " + GetEntity().GetName() + " names the pool type '" + _poolType.name +
                       "', which does not exist");
  }
  return _type;
}

void Pool::Init(std::shared_ptr<const PoolType> type) {
  if (type) _type = std::move(type);
  const PoolType* own = Type();
  if (!own) {
    engine::LogError("The pool " + GetEntity().GetName() + " has no pool type");
    return;
  }
  // The first failure ends the fill: the same template would fail and log again for each remaining
  // clone.
  for (std::int32_t i = 0; i < own->size; ++i)
    if (PoolMember* member = MakeClone()) Enqueue(*member);
    else break;
}

PoolMember* Pool::MakeClone() {
  const PoolType* type = Type();
  if (!type) {
    engine::LogError("The pool " + GetEntity().GetName() + " has no pool type");
    return nullptr;
  }
  engine::Transform& self = GetTransform();
  engine::Entity& clone = engine::Instantiate(type->prefab, self.GetPosition(), engine::IdentityRotation(), &self);
  auto* member = clone.GetComponent<PoolMember>();
  if (!member) {
    engine::LogError("The template " + type->prefab.name + " of the pool " + GetEntity().GetName() +
                     " has no PoolMember on its root");
    // The clone already exists under the pool at this point, so it is destroyed or failed attempts
    // would pile up there.
    GetEngine().DestroyNow(clone);
    return nullptr;
  }
  member->_owner = engine::Ref<Pool>(this);
  clone.SetActive(false);
  ++_made;
  return member;
}

void Pool::Enqueue(PoolMember& member) {
  if (_count == _instances.size()) {
    // Full ring: unroll it into a larger one, front first.
    std::vector<engine::Ref<PoolMember>> grown;
    // An empty ring gets room for at least 4, a full one for at least twice its size. With 4 slots
    // and `_head` at 3, slots 3, 0, 1, 2 move to 0, 1, 2, 3.
    grown.reserve(std::max<std::size_t>(4, _instances.size() * 2));
    for (std::size_t i = 0; i < _count; ++i) grown.push_back(std::move(_instances[(_head + i) % _instances.size()]));
    // The vector's size serves as the ring's capacity, so the spare slots must exist as empty
    // Refs.
    grown.resize(grown.capacity());
    _instances = std::move(grown);
    _head = 0;
  }
  // The back of the queue: with 4 slots, `_head` at 3 and 2 waiting, the clone goes to slot (3 +
  // 2) % 4 = 1.
  _instances[(_head + _count) % _instances.size()] = engine::Ref<PoolMember>(&member);
  ++_count;
  member._queued = true;
}

PoolMember* Pool::Dequeue() {
  while (_count > 0) {
    engine::Ref<PoolMember>& slot = _instances[_head];
    PoolMember* member = slot.Get();
    slot.Reset();
    _head = (_head + 1) % _instances.size();
    --_count;
    // A clone destroyed while it waited is simply gone.
    if (member) {
      member->_queued = false;
      return member;
    }
  }
  return nullptr;
}

engine::Entity* Pool::Spawn(const engine::Vector3& position) {
  const PoolType* type = Type();
  if (!type) {
    engine::LogError("The pool " + GetEntity().GetName() + " has no pool type");
    return nullptr;
  }
  PoolMember* member = Dequeue();
  if (!member) member = MakeClone();
  if (!member) return nullptr;
  engine::Entity& entity = member->GetEntity();
  // Moved while still switched off, so whatever runs on activation sees the new position.
  entity.GetTransform().SetPosition(position);
  entity.SetActive(true);
  member->HideAfter(*this, static_cast<float>(type->lifetime));
  return &entity;
}

void Pool::HideEffect(PoolMember& member) {
  if (member.Owner() != this) {
    engine::LogError("The pool " + GetEntity().GetName() + " was handed " + member.GetEntity().GetName() +
                     ", a clone it did not make");
    return;
  }
  // Comes before the queued check, so a clone that is already waiting loses its countdown too.
  member.StopHiding();
  // Queued twice, a clone would be handed out a second time while it is still out.
  if (member.IsQueued()) return;
  member.GetEntity().SetActive(false);
  Enqueue(member);
}

}  // namespace pelorin::game
