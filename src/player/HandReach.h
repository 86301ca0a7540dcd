#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "player/IKTarget.h"
#include "player/MyHook.h"

namespace pelorin::game {

/// Makes a hand of the agent's figure hold its cable: while the hook's cable holds something at both
/// ends, the hand's IK target sits on the cable where it leaves the body, `_reach` from the shoulder
/// (so the arm points along the cable), and its weight blends to 1; once the cable lets go the weight
/// blends back to 0 and the arm hangs. While it holds, the body's look target (if given) is put at the
/// cable's far end, so the head turns to what the hand holds. Moves the targets in the frame tick,
/// before the body's IK pass.
class HandReach : public engine::Behaviour {
 public:
  /// Whether the cable held something at both ends at the last frame tick.
  bool IsHolding() const { return _holding; }
  /// Where the hand should hold a cable that leaves the body at `held` toward `toward`: the point of
  /// that line `reach` from `shoulder`, no nearer the body than `held` and no further than `toward`.
  static engine::Vector3 GripPoint(const engine::Vector3& held, const engine::Vector3& toward,
                                   const engine::Vector3& shoulder, float reach);

  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<HandReach>& t);

  /// The hand's hook; its cable is the one held.
  engine::Ref<MyHook> _hook;
  /// The hand's IK target.
  engine::Ref<IKTarget> _target;
  /// The body's look target; none to leave the look alone.
  engine::Ref<IKTarget> _look;
  /// The arm's root.
  engine::Ref<engine::Transform> _shoulder;
  /// Distance from the shoulder to the grip, world units (a little under the arm's length).
  float _reach = 0.5f;
  /// Seconds the reach and the return to hanging take.
  float _reachTime = 0.12f;

 private:
  bool _holding = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::HandReach, "Player.HandReach");
