#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Entity.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"
#include "level/PoolMember.h"
#include "level/PoolType.h"

namespace pelorin::game {

/// A queue of switched-off clones of one pool type's template, children of the pool's entity. Spawning
/// takes the front clone out, places and shows it, and has it come back after the type's lifetime; a
/// pool that runs dry makes one more clone, so it grows without limit.
///
/// A clone is in the queue at most once and never while it is out: handing back a clone that is already
/// queued, or one of another pool, changes nothing. Clones destroyed by something else are dropped from
/// the queue. Once the pool has grown to what it needs, spawning allocates nothing.
class Pool : public SmartScript {
 public:
  /// Takes `type` in place of the pool's own (none keeps `_poolType`), then fills the queue with `size`
  /// clones. A second Init adds clones of the type again.
  void Init(std::shared_ptr<const PoolType> type = nullptr);
  /// The front clone (a new one when the queue is empty), moved to `position`, switched on and sent back
  /// after the type's lifetime. None, with an error in the log, when the pool has no type or its template
  /// cannot be pooled.
  engine::Entity* Spawn(const engine::Vector3& position);
  /// Switches a clone off and puts it at the back of the queue; its pending return ends.
  void HideEffect(PoolMember& member);

  /// The pool's type: the one Init gave, else the asset `_poolType` names (loaded on first use); none
  /// when there is neither.
  const PoolType* Type() const { return TypeShared().get(); }
  const std::shared_ptr<const PoolType>& TypeShared() const;
  /// Clones waiting in the queue, and clones made so far (out, queued or lost).
  std::size_t QueuedCount() const { return _count; }
  std::size_t ClonesMade() const { return _made; }

  static void Reflect(engine::TypeBuilder<Pool>& t) { PELORIN_FIELD(t, _poolType); }

  /// The pool type of a pool placed by hand.
  engine::AssetRef<PoolType> _poolType;

 private:
  PoolMember* MakeClone();
  void Enqueue(PoolMember& member);
  PoolMember* Dequeue();

  mutable std::shared_ptr<const PoolType> _type;
  mutable bool _typeLoaded = false;
  // The queue of inactive clones, a ring over `_instances` so that taking and returning never allocate;
  // it only reallocates when the pool grows past what it ever held.
  std::vector<engine::Ref<PoolMember>> _instances;
  std::size_t _head = 0;
  std::size_t _count = 0;
  std::size_t _made = 0;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Pool, "Pool");
