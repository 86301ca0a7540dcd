#include "ui/Tutorial.h"

#include "core/RunningState.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "framework/QInput.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Tutorial);

namespace pelorin::game {

void Tutorial::OnFrameTick() {
  if (GetEngine().GetInput().AnyKey() || QInput::IsMousePressing()) Confirm();
}

void Tutorial::Confirm() {
  if (GameStateMachine* machine = StateMachine()) machine->Push<RunningState>();
  GetEngine().Destroy(GetEntity());
}

}  // namespace pelorin::game
