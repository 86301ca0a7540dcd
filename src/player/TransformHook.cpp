/*
 * Moves an entity after a target transform, with optional smoothing. SetTarget fixes the target
 * and the offset, and OnStart sends the target from the file through it. The three tick methods
 * all call Follow with their own time step, and Follow acts only for the configured one. Smoothing
 * speed is kept per axis in _followVelocity from one tick to the next.
 */
#include "player/TransformHook.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::TransformHook);

namespace pelorin::game {

using engine::Vector3;

namespace {

bool Followed(float axis) { return std::abs(axis - 1.0f) <= 0.01f; }

/// One step of a critically damped spring toward `goal` that takes about `smoothTime` seconds to
/// arrive; `velocity` carries its state between steps. A smooth time of 0 arrives at once.
float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float dt) {
  if (smoothTime <= 0.0f || dt <= 0.0f) {
    velocity = 0.0f;
    // A smooth time of 0 lands on the goal even when no time has passed; otherwise a zero step
    // leaves the value where it is.
    return dt > 0.0f || smoothTime <= 0.0f ? goal : current;
  }
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x), the spring's decay over this step. From 0 toward 10 at rest, with
  // smoothTime 1 and dt 0.5, x is 1, decay about 0.368 and the result about 2.63.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - goal;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float next = goal + (change + temp) * decay;
  // Never overshoot the goal.
  if ((goal - current > 0.0f) == (next > goal)) {
    next = goal;
    velocity = 0.0f;
  }
  return next;
}

}  // namespace

void TransformHook::Reflect(engine::TypeBuilder<TransformHook>& t) {
  PELORIN_FIELD(t, target);
  PELORIN_FIELD(t, hookRotation);
  PELORIN_FIELD(t, deattachParentOnStart);
  PELORIN_FIELD(t, useInitialSwift);
  PELORIN_FIELD(t, destroyOnParentNull);
  PELORIN_FIELD(t, _followAxes);
  PELORIN_FIELD(t, followSmoothness);
  PELORIN_FIELD(t, _isEditor);
  PELORIN_FIELD(t, _updateType);
  PELORIN_FIELD(t, _initialSwift);
  PELORIN_FIELD(t, _followVelocity);
}

void TransformHook::SetTarget(engine::Transform* value) {
  if (!value) return;
  target = engine::Ref<engine::Transform>(value);
  engine::Transform& own = GetTransform();
  if (deattachParentOnStart) own.SetParent(nullptr, true);
  // With own x at 5 and the target's at 2 the offset is 3, so a target at 10 later gives a goal of
  // 13. Without the flag the offset already stored stays in use.
  if (useInitialSwift) _initialSwift = own.GetPosition() - value->GetPosition();
}

void TransformHook::OnStart() { SetTarget(target.Get()); }

void TransformHook::OnFrameTick() { Follow(UpdateType::FrameTick, GetEngine().GetTime().DeltaTime()); }
void TransformHook::OnPhysicsTick() { Follow(UpdateType::PhysicsTick, GetEngine().GetTime().FixedDeltaTime()); }
void TransformHook::OnLateFrameTick() { Follow(UpdateType::LateFrameTick, GetEngine().GetTime().DeltaTime()); }

void TransformHook::Follow(UpdateType tick, float dt) {
  // A disabled hook also skips the missing-target check below, so it is not destroyed while
  // disabled.
  if (tick != _updateType || !IsEnabled()) return;
  engine::Transform* followed = target.Get();
  if (!followed) {
    // An empty target counts as missing, so this also destroys a hook that never got one.
    if (destroyOnParentNull) GetEngine().Destroy(GetEntity());
    return;
  }
  engine::Transform& own = GetTransform();
  const Vector3 from = own.GetPosition();
  const Vector3 there = followed->GetPosition();
  // Starting from the present position gives each axis that is not followed its own coordinate as
  // goal.
  Vector3 goal = from;
  for (int axis = 0; axis < 3; ++axis)
    if (Followed(_followAxes[axis])) goal[axis] = there[axis] + _initialSwift[axis];
  Vector3 next = goal;
  if (followSmoothness >= 0.0f)
    for (int axis = 0; axis < 3; ++axis)
      next[axis] = SmoothDamp(from[axis], goal[axis], _followVelocity[axis], followSmoothness, dt);
  own.SetPosition(next);
  if (hookRotation) own.SetRotation(followed->GetRotation());
}

}  // namespace pelorin::game
