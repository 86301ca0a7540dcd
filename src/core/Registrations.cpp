// Registers the flow components that live in headers only, so scene files can name them.
#include "core/DestroyOnPostgame.h"
#include "core/Window.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Window);
PELORIN_REGISTER_COMPONENT(pelorin::game::DestroyOnPostgame);
