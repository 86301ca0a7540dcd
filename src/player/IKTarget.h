#pragma once
#include "engine/assets/Reflection.h"
#include "engine/tween/Tween.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// A goal for a limb of the agent's animated body: its transform's position is where the limb reaches,
/// and `positionWeight` (0..1) how far the pose gives way to it. The body's pose reads both each frame.
class IKTarget : public SmartScript {
 public:
  /// Blends the position weight from its current value to `weight` over `duration` seconds of scaled
  /// time, replacing a blend still running.
  void TweenPositionWeight(float weight, float duration);

  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<IKTarget>& t) { PELORIN_FIELD(t, positionWeight); }

  /// 0: the animated pose; 1: the limb reaches the goal.
  float positionWeight = 0.0f;

 private:
  engine::TweenRef _blend;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::IKTarget, "Player.IKTarget");
