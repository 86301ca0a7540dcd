/*
 * Passes the configured priority to the virtual camera on its own entity when the level is won;
 * without such a camera nothing happens.
 */
#include "core/SetCameraPriorityOnGameWin.h"

#include "engine/camera/VirtualCamera.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::SetCameraPriorityOnGameWin);

namespace pelorin::game {

void SetCameraPriorityOnGameWin::OnGameWin() {
  if (auto* camera = Get<engine::VirtualCamera>()) camera->SetPriority(_priority);
}

}  // namespace pelorin::game
