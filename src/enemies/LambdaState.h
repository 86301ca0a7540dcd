#pragma once
#include <functional>
#include <string>

#include "enemies/AIState.h"

namespace pelorin::game {

/// A state made of three actions, so that an AI can be put together from closures without a class per
/// state. An action left empty does nothing.
class LambdaState final : public AIState {
 public:
  using Action = std::function<void()>;

  LambdaState(Action onEnter, Action tick, Action onExit, std::string commentary = {});
  /// Only a tick; entering and leaving do nothing.
  explicit LambdaState(Action tick, std::string commentary = {});

  void OnEnter() override { Run(_onEnter); }
  void Tick() override { Run(_tick); }
  void OnExit() override { Run(_onExit); }

 private:
  static void Run(const Action& action) {
    if (action) action();
  }

  Action _onEnter;
  Action _tick;
  Action _onExit;
};

}  // namespace pelorin::game
