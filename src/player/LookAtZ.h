#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// The aim marker shown at a hand's cable point: it turns toward its target and pops in with a scale
/// tween when the hand shows it.
class LookAtZ : public SmartScript {
 public:
  /// Turns the marker to look at `_target`, with `_axis` as its up direction. Nothing without a target.
  void UpdateLookAt();
  /// Kills the last scale tween, sets `_scaleWeb` to `_scaleFrom` on all axes and tweens it to `_scaleTo`
  /// over `_duration` seconds with `_ease`.
  void PlayAnimation();
  /// The scale tween started last, or none.
  const engine::TweenRef& LastTween() const { return _tween; }

  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<LookAtZ>& t);

  /// What the marker looks at.
  engine::Ref<engine::Transform> _target;
  /// The marker's up direction while it looks, world space.
  engine::Vector3 _axis{0.0f, 1.0f, 0.0f};
  /// The entity that pops in.
  engine::Ref<engine::Entity> _scaleWeb;
  engine::Ease _ease = engine::Ease::OutBack;
  /// Uniform scale at the start and at the end of the pop, and its length in seconds.
  float _scaleFrom = 0.0f;
  float _scaleTo = 1.0f;
  float _duration = 0.2f;

 private:
  engine::TweenRef _tween;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::LookAtZ, "Qorra.Utils.LookAtZ");
