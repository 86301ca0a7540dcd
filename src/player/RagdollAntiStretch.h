#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Keeps a ragdoll part from flying apart: above GameplaySettings.maxPartsVelocity its speed is cut by
/// partSlowDownFactor once a physics tick, and after every frame's ticks its local position goes back to
/// where it started, so it may turn about its joint but never drift from it.
class RagdollAntiStretch : public SmartScript {
 public:
  void OnStart() override;
  void OnPhysicsTick() override;
  void OnLateFrameTick() override;

  static void Reflect(engine::TypeBuilder<RagdollAntiStretch>&) {}

 private:
  /// Local position at the first frame.
  engine::Vector3 _startPosition{0.0f};
  /// The rigidbody on this entity, if any.
  engine::Ref<engine::Rigidbody> _rb;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::RagdollAntiStretch, "RagdollAntiStretch");
