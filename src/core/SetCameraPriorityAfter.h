#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace pelorin::game {

/// Gives the virtual camera on its entity `_priority` once `_after` seconds of game time have passed
/// since its first frame. The wait stops if the component is disabled or destroyed first.
class SetCameraPriorityAfter : public engine::Behaviour {
 public:
  void OnStart() override;

  static void Reflect(engine::TypeBuilder<SetCameraPriorityAfter>& t) {
    PELORIN_FIELD(t, _priority);
    PELORIN_FIELD(t, _after);
  }

  /// The priority to set. Set in the scene.
  int _priority = 0;
  /// Seconds of scaled game time to wait.
  float _after = 0.0f;

 private:
  engine::Routine WaitThenSetPriority();
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::SetCameraPriorityAfter, "SetCameraPriorityAfter");
