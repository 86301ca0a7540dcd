#pragma once
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweener.h"
#include "presentation/PunchData.h"
#include "presentation/ShakeData.h"

namespace pelorin::game {

/// Punches and shakes from the presets of the tween settings, and restarts by id.
class TweenSugar {
 public:
  /// Punches the target's scale by amplitude x (1, 1, 1) over the data's duration, vibrato and
  /// elasticity, eased with its ease.
  static engine::TweenerRef<engine::Vector3> Punch(engine::Transform& target, const PunchData& data);
  static engine::TweenerRef<engine::Vector3> PunchUI(engine::Transform& target);
  static engine::TweenerRef<engine::Vector3> PunchGameplay(engine::Transform& target);

  /// Shakes the target's position with strength amplitude, the data's vibrato and randomness, no
  /// snapping, fading out, eased with its ease.
  static engine::TweenerRef<engine::Vector3> Shake(engine::Transform& target, const ShakeData& data);
  static engine::TweenerRef<engine::Vector3> ShakeUI(engine::Transform& target);
  static engine::TweenerRef<engine::Vector3> ShakeGameplay(engine::Transform& target);

  /// Restarts every live tween with this id that animates the target entity (or its transform);
  /// returns how many.
  static int RestartTween(const engine::Entity& target, const std::string& id);
};

}  // namespace pelorin::game
