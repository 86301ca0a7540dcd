#pragma once
#include "core/GameStateMachineUser.h"

/// Gives the virtual camera on its entity `_priority` when the level starts running.
class SetCameraPriorityOnGameRun : public Qorra::Core::GameStateMachineUser {
 public:
  void OnGameRun() override;

  /// The priority to set. Set in the scene.
  int _priority = 0;
};
