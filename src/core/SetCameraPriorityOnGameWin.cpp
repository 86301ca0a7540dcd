#include "core/SetCameraPriorityOnGameWin.h"

#include "engine/camera/VirtualCamera.h"

PELORIN_REGISTER_COMPONENT(SetCameraPriorityOnGameWin);

void SetCameraPriorityOnGameWin::OnGameWin() {
  if (auto* camera = Get<Pelorin::VirtualCamera>()) camera->SetPriority(_priority);
}
