/*
 * Registers a component that holds no data and does nothing in play.
 */
#include "level/OrderSiblingByPositionY.h"

#include "engine/assets/ComponentRegistry.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::OrderSiblingByPositionY);
