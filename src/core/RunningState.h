/*
 * A marker state without data, pushed at start when _startState is Running.
 */
#pragma once
#include "core/GameState.h"

namespace pelorin::game {

class RunningState final : public GameState {};

}  // namespace pelorin::game
