#pragma once
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweener.h"
#include "presentation/PunchData.h"
#include "presentation/ShakeData.h"

namespace Qorra::Utilities {

/// Punches and shakes from the presets of the tween settings, and restarts by id.
class TweenSugar {
 public:
  /// Punches the target's scale by amplitude x (1, 1, 1) over the data's duration, vibrato and
  /// elasticity, eased with its ease.
  static Pelorin::TweenerRef<Pelorin::Vector3> Punch(Pelorin::Transform& target, const Animations::PunchData& data);
  static Pelorin::TweenerRef<Pelorin::Vector3> PunchUI(Pelorin::Transform& target);
  static Pelorin::TweenerRef<Pelorin::Vector3> PunchGameplay(Pelorin::Transform& target);

  /// Shakes the target's position with strength amplitude, the data's vibrato and randomness, no
  /// snapping, fading out, eased with its ease.
  static Pelorin::TweenerRef<Pelorin::Vector3> Shake(Pelorin::Transform& target, const Animations::ShakeData& data);
  static Pelorin::TweenerRef<Pelorin::Vector3> ShakeUI(Pelorin::Transform& target);
  static Pelorin::TweenerRef<Pelorin::Vector3> ShakeGameplay(Pelorin::Transform& target);

  /// Restarts every live tween with this id that animates the target entity (or its transform);
  /// returns how many.
  static int RestartTween(const Pelorin::Entity& target, const std::string& id);
};

}  // namespace Qorra::Utilities
