/*
 * Declares a final GameState type that adds no behaviour of its own.
 */
#pragma once
#include "core/GameState.h"

namespace pelorin::game {

class CustomStateB final : public GameState {};

}  // namespace pelorin::game
