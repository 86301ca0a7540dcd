/*
 * Registers DropDownMenuToggles as a component; its members are defined in the header.
 */
#include "publisher/DropDownMenuToggles.h"

#include "engine/assets/ComponentRegistry.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::DropDownMenuToggles);
