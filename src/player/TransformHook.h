#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/UpdateType.h"

namespace pelorin::game {

/// Makes this entity follow another transform on chosen axes, in the tick `_updateType` names (and only
/// there): each followed axis goes to the target's coordinate plus the kept offset, at once or smoothed,
/// the others stay; with `hookRotation` the rotation is copied too. A target that goes missing destroys
/// this entity (with `destroyOnParentNull`).
class TransformHook : public engine::Behaviour {
 public:
  /// Follows `value` from now on; none changes nothing. Unparents this entity (world pose kept) with
  /// `deattachParentOnStart` and keeps the offset to the target as it is now with `useInitialSwift`.
  void SetTarget(engine::Transform* value);
  bool HasTarget() const { return static_cast<bool>(target); }

  /// Applies the target set in the file through SetTarget.
  void OnStart() override;
  void OnFrameTick() override;
  void OnPhysicsTick() override;
  void OnLateFrameTick() override;

  static void Reflect(engine::TypeBuilder<TransformHook>& t);

  /// What to follow.
  engine::Ref<engine::Transform> target;
  /// Also copy the target's rotation.
  bool hookRotation = true;
  /// Unparent this entity when a target is set.
  bool deattachParentOnStart = true;
  /// Keep the offset that exists when the target is set.
  bool useInitialSwift = true;
  /// Destroy this entity when the target is gone.
  bool destroyOnParentNull = true;
  /// An axis is followed when its value is within 0.01 of 1.
  engine::Vector3 _followAxes{1.0f, 1.0f, 1.0f};
  /// Below 0: jump to the goal; 0 or more: seconds of the critically damped smoothing toward it.
  float followSmoothness = -1.0f;
  /// Editor preview switch; there is no editor at run time, so it is only kept for the files.
  bool _isEditor = false;
  /// Which tick moves the entity.
  UpdateType _updateType = UpdateType::FrameTick;
  /// The kept offset, own world position minus the target's.
  engine::Vector3 _initialSwift{0.0f};
  /// Smoothing state, world units per second.
  engine::Vector3 _followVelocity{0.0f};

 private:
  void Follow(UpdateType tick, float dt);
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::TransformHook, "Qorra.Common.TransformHook");
