// Registers the presentation components that live in headers only, so scene files can name them.
#include "engine/assets/Reflection.h"
#include "presentation/AvoidChildrenFade.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::AvoidChildrenFade);
