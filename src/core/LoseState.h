/*
 * A marker state without data; directly after it the machine refuses WinState.
 */
#pragma once
#include "core/GameState.h"

namespace pelorin::game {

class LoseState final : public GameState {};

}  // namespace pelorin::game
