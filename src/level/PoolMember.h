#pragma once
#include <cstdint>

#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

class Pool;

/// The root of a pooled clone. While the clone is out it counts down its lifetime (scaled time) and
/// then hands itself back to its pool. Switching the clone off while it is out ends the countdown: it
/// stays out of the queue until someone hands it back.
class PoolMember : public SmartScript {
 public:
  /// Goes back to `pool` (with Pool::HideEffect) after `delay` seconds of scaled time, in a later frame
  /// than this call. A call while a return is pending starts the countdown again.
  void HideAfter(Pool& pool, float delay);
  /// Ends a pending return; the clone stays where it is.
  void StopHiding() { _isHiding = false; }

  /// A return is pending.
  bool IsHiding() const { return _isHiding; }
  /// The clone waits, switched off, in its pool's queue.
  bool IsQueued() const { return _queued; }
  /// The pool that made this clone; none for a member placed by hand.
  Pool* Owner() const { return _owner.Get(); }

  void OnFrameTick() override;
  void OnDisable() override;

  static void Reflect(engine::TypeBuilder<PoolMember>&) {}

 private:
  friend class Pool;

  engine::Ref<Pool> _owner;
  // The pending return: where to, when (scaled time) and the frame it was asked for, so it never ends
  // in that same frame.
  engine::Ref<Pool> _hidePool;
  double _hideAt = 0.0;
  std::int64_t _hideFrame = 0;
  bool _isHiding = false;
  bool _queued = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::PoolMember, "PoolMember");
