#pragma once
#include "core/GameStateMachineUser.h"
#include "engine/assets/Reflection.h"

namespace pelorin::game {

/// Gives the virtual camera on its entity `_priority` when the level is won.
class SetCameraPriorityOnGameWin : public GameStateMachineUser {
 public:
  static void Reflect(engine::TypeBuilder<SetCameraPriorityOnGameWin>& t) { PELORIN_FIELD(t, _priority); }

  void OnGameWin() override;

  /// The priority to set. Set in the scene.
  int _priority = 0;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::SetCameraPriorityOnGameWin, "SetCameraPriorityOnGameWin");
