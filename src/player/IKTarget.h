#pragma once
#include "engine/animation/Animator.h"
#include "engine/animation/IKGoal.h"
#include "engine/assets/Reflection.h"
#include "engine/tween/Tween.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// A goal for a limb of the agent's animated body: its transform's position is where the limb reaches,
/// and `positionWeight` (0..1) how far the pose gives way to it; its rotation is the hand's or foot's
/// turn, by `rotationWeight`. The body's IK pass reads them each frame through UpdateGoal (or, for the
/// look target, UpdateLook).
class IKTarget : public SmartScript {
 public:
  /// Writes this frame's goal of `goal` to the animator: position, rotation and both weights.
  void UpdateGoal(engine::Animator& animator) const;
  /// Writes the look position and its weight (the position weight) to the animator.
  void UpdateLook(engine::Animator& animator) const;

  /// Blends the position weight from its current value to `weight` over `duration` seconds of scaled
  /// time, replacing a blend still running.
  void TweenPositionWeight(float weight, float duration);

  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<IKTarget>& t) {
    PELORIN_FIELD(t, goal);
    PELORIN_FIELD(t, positionWeight);
    PELORIN_FIELD(t, rotationWeight);
  }

  /// The limb this target moves.
  engine::IKGoal goal = engine::IKGoal::LeftHand;
  /// 0: the animated pose; 1: the limb reaches the goal.
  float positionWeight = 0.0f;
  /// 0: the hand or foot keeps its posed turn; 1: it takes this transform's rotation.
  float rotationWeight = 0.0f;

 private:
  engine::TweenRef _blend;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::IKTarget, "Player.IKTarget");
