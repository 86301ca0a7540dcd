#pragma once
#include "framework/SmartScript.h"

namespace Qorra {

/// Base of the units of a level: the player's and the AI's. It has no behaviour of its own.
class Unit : public Utilities::SmartScript {};

}  // namespace Qorra
