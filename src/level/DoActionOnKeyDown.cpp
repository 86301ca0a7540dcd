/*
 * Polls one key each frame and raises the wired event on the press.
 */
#include "level/DoActionOnKeyDown.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::DoActionOnKeyDown);

namespace pelorin::game {

void DoActionOnKeyDown::OnFrameTick() {
  // None is the default key, so a component left unconfigured stays silent.
  if (keyCode != engine::Key::None && GetEngine().GetInput().GetKeyDown(keyCode)) action.Raise();
}

}  // namespace pelorin::game
