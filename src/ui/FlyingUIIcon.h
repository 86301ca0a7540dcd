#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Where flying coins fly to (the money icon): each coin that lands punches it.
class FlyingUIIcon : public SmartScript {
 public:
  /// Remembers the icon's local scale, which every punch starts from.
  void OnCreate() override;
  /// Ends the running punch, puts the scale back and starts a new interface punch.
  void Punch();

  const engine::Vector3& OriginalScale() const { return _originalScale; }

  static void Reflect(engine::TypeBuilder<FlyingUIIcon>& t) { t.Method("Punch", &FlyingUIIcon::Punch); }

 private:
  engine::TweenerRef<engine::Vector3> _punch;
  engine::Vector3 _originalScale{1.0f};
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::FlyingUIIcon, "Qorra.FlyingUIIcon");
