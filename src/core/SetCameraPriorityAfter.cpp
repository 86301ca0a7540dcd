#include "core/SetCameraPriorityAfter.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"

PELORIN_REGISTER_COMPONENT(SetCameraPriorityAfter);

void SetCameraPriorityAfter::OnStart() {
  const auto disabledAtStart = DisableCount();
  GetEngine().Delayed().After(
      _after,
      [this, disabledAtStart] {
        // Like a routine owned by this component: it dies with a deactivation in between.
        if (DisableCount() != disabledAtStart) return;
        if (auto* camera = GetEntity().GetComponent<Pelorin::VirtualCamera>()) camera->SetPriority(_priority);
      },
      Pelorin::Clock::Scaled, Pelorin::Ref<Pelorin::Object>(this));
}
