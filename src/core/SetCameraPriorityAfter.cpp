#include "core/SetCameraPriorityAfter.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/routine/RoutineRunner.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::SetCameraPriorityAfter);

namespace pelorin::game {

void SetCameraPriorityAfter::OnStart() { engine::RoutineRunner::Run(WaitThenSetPriority(), this); }

engine::Routine SetCameraPriorityAfter::WaitThenSetPriority() {
  // Owned by this component: a deactivation or destruction during the wait ends it.
  co_await engine::Routine::Seconds(_after);
  if (auto* camera = GetEntity().GetComponent<engine::VirtualCamera>()) camera->SetPriority(_priority);
}

}  // namespace pelorin::game
