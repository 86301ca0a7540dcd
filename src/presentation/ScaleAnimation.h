#pragma once
#include "presentation/QAnimation.h"

namespace pelorin::game {

/// Scales its target uniformly to CalculatedTo; with `_isFrom` it jumps to CalculatedTo at once and
/// grows (or shrinks) back to the x scale it had.
class ScaleAnimation : public QAnimation {
 public:
  static void Reflect(engine::TypeBuilder<ScaleAnimation>& t) { t.Base<QAnimation>(); }

 protected:
  engine::TweenRef CreateTween() override;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::ScaleAnimation, "Qorra.Animations.ScaleAnimation");
