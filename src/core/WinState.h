/*
 * A final game state that adds no members or behaviour to GameState.
 */
#pragma once
#include "core/GameState.h"

namespace pelorin::game {

class WinState final : public GameState {};

}  // namespace pelorin::game
