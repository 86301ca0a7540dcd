/*
 * Runs the countdown that returns a clone to its pool: HideAfter sets the deadline and OnFrameTick
 * compares it with scaled time until it passes or the countdown is cancelled.
 */
#include "level/PoolMember.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "level/Pool.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::PoolMember);

namespace pelorin::game {

void PoolMember::HideAfter(Pool& pool, float delay) {
  const engine::Time& time = GetEngine().GetTime();
  _hidePool = engine::Ref<Pool>(&pool);
  _hideAt = time.Now(true) + static_cast<double>(delay);
  _hideFrame = time.FrameCount();
  _isHiding = true;
}

void PoolMember::OnFrameTick() {
  if (!_isHiding) return;
  const engine::Time& time = GetEngine().GetTime();
  // With a delay of 0 the deadline has already passed, so the frame test alone holds the clone
  // back until a later frame.
  if (time.FrameCount() <= _hideFrame || time.Now(true) < _hideAt) return;
  _isHiding = false;
  if (Pool* pool = _hidePool.Get()) pool->HideEffect(*this);
}

void PoolMember::OnDisable() { _isHiding = false; }

}  // namespace pelorin::game
