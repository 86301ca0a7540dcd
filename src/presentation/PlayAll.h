#pragma once
// GameplaySugar.PlayAll: starts a set of animations at once (the door's, the finish's). It lives here,
// beside the animations, because the framework's GameplaySugar sits below the presentation layer.
#include <vector>

#include "engine/core/Ref.h"
#include "presentation/QAnimation.h"

namespace pelorin::game {

/// Starts Play on each present animation, in order.
void PlayAll(const std::vector<QAnimation*>& animations);
void PlayAll(const std::vector<engine::Ref<QAnimation>>& animations);

}  // namespace pelorin::game
