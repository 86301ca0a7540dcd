#pragma once
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Base of the units of a level: the player's and the AI's. It has no behaviour of its own.
class Unit : public SmartScript {};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Unit, "Qorra.Unit");
