#pragma once
#include "core/GameStateMachineUser.h"
#include "engine/assets/Reflection.h"

/// Gives the virtual camera on its entity `_priority` when the level is won.
class SetCameraPriorityOnGameWin : public Qorra::Core::GameStateMachineUser {
 public:
  static void Reflect(Pelorin::TypeBuilder<SetCameraPriorityOnGameWin>& t) { t.Field("_priority", &SetCameraPriorityOnGameWin::_priority); }

  void OnGameWin() override;

  /// The priority to set. Set in the scene.
  int _priority = 0;
};
