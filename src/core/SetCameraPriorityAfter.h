#pragma once
#include "engine/core/Component.h"

/// Gives the virtual camera on its entity `_priority` once `_after` seconds of game time have passed
/// since its first frame. The wait stops if the component is disabled or destroyed first.
class SetCameraPriorityAfter : public Pelorin::Behaviour {
 public:
  void OnStart() override;

  /// The priority to set. Set in the scene.
  int _priority = 0;
  /// Seconds of scaled game time to wait.
  float _after = 0.0f;
};
