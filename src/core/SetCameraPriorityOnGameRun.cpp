#include "core/SetCameraPriorityOnGameRun.h"

#include "engine/camera/VirtualCamera.h"

PELORIN_REGISTER_COMPONENT(SetCameraPriorityOnGameRun);

void SetCameraPriorityOnGameRun::OnGameRun() {
  if (auto* camera = Get<Pelorin::VirtualCamera>()) camera->SetPriority(_priority);
}
