/*
 * A marker state without data that reaches GameStateMachineUser subclasses as OnGamePause.
 */
#pragma once
#include "core/GameState.h"

namespace pelorin::game {

class PauseState final : public GameState {};

}  // namespace pelorin::game
