#pragma once
#include "presentation/QAnimation.h"

namespace Qorra::Animations {

/// Scales its target uniformly to CalculatedTo; with `_isFrom` it jumps to CalculatedTo at once and
/// grows (or shrinks) back to the x scale it had.
class ScaleAnimation : public QAnimation {
 public:
  static void Reflect(Pelorin::TypeBuilder<ScaleAnimation>& t) { t.Base<QAnimation>(); }

 protected:
  Pelorin::TweenRef CreateTween() override;
};

}  // namespace Qorra::Animations
