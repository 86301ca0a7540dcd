#pragma once
#include "core/GameStateMachineUser.h"
#include "engine/assets/Reflection.h"

/// Gives the virtual camera on its entity `_priority` when the level starts running.
class SetCameraPriorityOnGameRun : public Qorra::Core::GameStateMachineUser {
 public:
  static void Reflect(Pelorin::TypeBuilder<SetCameraPriorityOnGameRun>& t) { t.Field("_priority", &SetCameraPriorityOnGameRun::_priority); }

  void OnGameRun() override;

  /// The priority to set. Set in the scene.
  int _priority = 0;
};
