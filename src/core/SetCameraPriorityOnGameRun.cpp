#include "core/SetCameraPriorityOnGameRun.h"

#include "engine/camera/VirtualCamera.h"

void SetCameraPriorityOnGameRun::OnGameRun() {
  if (auto* camera = Get<Pelorin::VirtualCamera>()) camera->SetPriority(_priority);
}
