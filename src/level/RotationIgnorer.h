#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Follows its parent's movement but not its turning: at start it leaves the parent (keeping its world
/// placement) and from then on stands at the former parent's world position plus its old local
/// position. When the former parent is gone it stays where it is.
class RotationIgnorer : public SmartScript {
 public:
  void OnStart() override;
  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<RotationIgnorer>&) {}

 private:
  engine::Ref<engine::Transform> _parent;
  engine::Vector3 _localPosition{0.0f};
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::RotationIgnorer, "Qorra.RotationIgnorer");
