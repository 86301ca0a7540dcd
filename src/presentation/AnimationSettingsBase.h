#pragma once
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Utilities {

/// A small tween preset set on a component: Play builds and starts its tween on a target.
class AnimationSettingsBase {
 public:
  virtual ~AnimationSettingsBase() = default;
  /// A started tween of the target.
  virtual Pelorin::TweenRef Play(Pelorin::Transform& target) const = 0;
};

}  // namespace Utilities
