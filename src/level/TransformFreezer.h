#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Holds chosen world coordinates, and optionally the world rotation, where they were at creation; each
/// frame tick puts them back.
class TransformFreezer : public SmartScript {
 public:
  void OnCreate() override;
  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<TransformFreezer>& t) {
    PELORIN_FIELD(t, freezeX);
    PELORIN_FIELD(t, freezeY);
    PELORIN_FIELD(t, freezeZ);
    PELORIN_FIELD(t, freezeRotation);
  }

  bool freezeX = false;
  bool freezeY = false;
  bool freezeZ = false;
  bool freezeRotation = false;

 private:
  engine::Vector3 _initialPosition{0.0f};
  engine::Quaternion _initialRotation = engine::IdentityRotation();
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::TransformFreezer, "Qorra.Common.TransformFreezer");
