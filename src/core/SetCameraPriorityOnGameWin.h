#pragma once
#include "core/GameStateMachineUser.h"

/// Gives the virtual camera on its entity `_priority` when the level is won.
class SetCameraPriorityOnGameWin : public Qorra::Core::GameStateMachineUser {
 public:
  void OnGameWin() override;

  /// The priority to set. Set in the scene.
  int _priority = 0;
};
