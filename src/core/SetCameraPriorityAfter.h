#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

/// Gives the virtual camera on its entity `_priority` once `_after` seconds of game time have passed
/// since its first frame. The wait stops if the component is disabled or destroyed first.
class SetCameraPriorityAfter : public Pelorin::Behaviour {
 public:
  void OnStart() override;

  static void Reflect(Pelorin::TypeBuilder<SetCameraPriorityAfter>& t) {
    t.Field("_priority", &SetCameraPriorityAfter::_priority).Field("_after", &SetCameraPriorityAfter::_after);
  }

  /// The priority to set. Set in the scene.
  int _priority = 0;
  /// Seconds of scaled game time to wait.
  float _after = 0.0f;

 private:
  Pelorin::Routine WaitThenSetPriority();
};
