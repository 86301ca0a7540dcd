#pragma once
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace pelorin::game {

/// A small tween preset set on a component: Play builds and starts its tween on a target.
class AnimationSettingsBase {
 public:
  virtual ~AnimationSettingsBase() = default;
  /// A started tween of the target.
  virtual engine::TweenRef Play(engine::Transform& target) const = 0;
};

}  // namespace pelorin::game
