#pragma once
#include "core/GameStateMachineUser.h"
#include "engine/assets/Reflection.h"

namespace pelorin::game {

/// A state-machine user that sends nothing: its callbacks are the inherited empty ones.
class Analytics : public GameStateMachineUser {
 public:
  static void Reflect(engine::TypeBuilder<Analytics>&) {}
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Analytics, "Qorra.Analytics");
