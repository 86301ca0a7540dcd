/*
 * A marker state without data that reaches GameStateMachineUser subclasses as OnCustomStateA.
 */
#pragma once
#include "core/GameState.h"

namespace pelorin::game {

class HookProp final : public GameState {};

}  // namespace pelorin::game
