#include "core/SetCameraPriorityOnGameWin.h"

#include "engine/camera/VirtualCamera.h"

void SetCameraPriorityOnGameWin::OnGameWin() {
  if (auto* camera = Get<Pelorin::VirtualCamera>()) camera->SetPriority(_priority);
}
