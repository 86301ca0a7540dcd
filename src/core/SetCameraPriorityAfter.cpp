#include "core/SetCameraPriorityAfter.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/routine/RoutineRunner.h"

PELORIN_REGISTER_COMPONENT(SetCameraPriorityAfter);

void SetCameraPriorityAfter::OnStart() { Pelorin::RoutineRunner::Run(WaitThenSetPriority(), this); }

Pelorin::Routine SetCameraPriorityAfter::WaitThenSetPriority() {
  // Owned by this component: a deactivation or destruction during the wait ends it.
  co_await Pelorin::Routine::Seconds(_after);
  if (auto* camera = GetEntity().GetComponent<Pelorin::VirtualCamera>()) camera->SetPriority(_priority);
}
