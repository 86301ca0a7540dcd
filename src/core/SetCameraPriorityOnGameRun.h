#pragma once
#include "core/GameStateMachineUser.h"
#include "engine/assets/Reflection.h"

namespace pelorin::game {

/// Gives the virtual camera on its entity `_priority` when the level starts running.
class SetCameraPriorityOnGameRun : public GameStateMachineUser {
 public:
  static void Reflect(engine::TypeBuilder<SetCameraPriorityOnGameRun>& t) { PELORIN_FIELD(t, _priority); }

  void OnGameRun() override;

  /// The priority to set. Set in the scene.
  int _priority = 0;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::SetCameraPriorityOnGameRun, "SetCameraPriorityOnGameRun");
