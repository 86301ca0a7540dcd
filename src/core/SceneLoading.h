/*
 * A game state that adds nothing to GameState; its type alone is the signal.
 */
#pragma once
#include "core/GameState.h"

namespace pelorin::game {

class SceneLoading final : public GameState {};

}  // namespace pelorin::game
