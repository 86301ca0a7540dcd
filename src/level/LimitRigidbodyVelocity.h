#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Slows a physics part that goes too fast: each physics tick, a speed above the gameplay settings'
/// `maxPartsVelocity` is multiplied by `partSlowDownFactor`, keeping its direction. Without a
/// rigidbody or without the settings it does nothing.
class LimitRigidbodyVelocity : public SmartScript {
 public:
  void OnStart() override;
  void OnPhysicsTick() override;

  static void Reflect(engine::TypeBuilder<LimitRigidbodyVelocity>&) {}

 private:
  engine::Ref<engine::Rigidbody> _rigidbody;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::LimitRigidbodyVelocity, "Qorra.Utils.LimitRigidbodyVelocity");
