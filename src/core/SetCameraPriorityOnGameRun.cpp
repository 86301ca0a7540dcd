/*
 * Passes the configured priority to the virtual camera on its own entity when the level starts
 * running; without such a camera nothing happens.
 */
#include "core/SetCameraPriorityOnGameRun.h"

#include "engine/camera/VirtualCamera.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::SetCameraPriorityOnGameRun);

namespace pelorin::game {

void SetCameraPriorityOnGameRun::OnGameRun() {
  if (auto* camera = Get<engine::VirtualCamera>()) camera->SetPriority(_priority);
}

}  // namespace pelorin::game
