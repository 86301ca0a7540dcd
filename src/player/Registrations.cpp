// Registers the hook's marker components that live in headers only, so templates can carry them.
#include "engine/assets/ComponentRegistry.h"
#include "player/HookBorder.h"
#include "player/SwingPlayer.h"
#include "player/Unit.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::HookBorder);
PELORIN_REGISTER_COMPONENT(pelorin::game::SwingPlayer);
PELORIN_REGISTER_COMPONENT(pelorin::game::Unit);
