#include "level/DoActionOnTap.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::DoActionOnTap);

namespace pelorin::game {

void DoActionOnTap::OnFrameTick() {
  int began = 0;
  for (const engine::Touch& touch : GetEngine().GetInput().Touches())
    if (touch.phase == engine::TouchPhase::Began) ++began;
  // Counted first: a handler may deactivate or destroy this very component.
  for (int i = 0; i < began; ++i) action.Raise();
}

}  // namespace pelorin::game
