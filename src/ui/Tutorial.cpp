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
  // A level already won or lost (the debug win key, held on the first frame, is also a confirming key)
  // must not start running again under its finish window: the overlay only goes.
  if (GameStateMachine* machine = StateMachine(); machine && !machine->IsGameFinished()) machine->Push<RunningState>();
  GetEngine().Destroy(GetEntity());
}

}  // namespace pelorin::game
