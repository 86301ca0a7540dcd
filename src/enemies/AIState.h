#pragma once
#include <string>
#include <utility>

namespace pelorin::game {

/// One state of an AI's StateMachine: entered, ticked while current, and left.
class AIState {
 public:
  virtual ~AIState() = default;

  /// What the debug label shows for the state; empty means the label shows the state's class name.
  const std::string& Commentary() const { return _commentary; }

  /// Runs when the machine makes this the current state.
  virtual void OnEnter() = 0;
  /// Runs on every machine tick while this is the current state, after the tick's transition.
  virtual void Tick() = 0;
  /// Runs when the machine leaves this state for another.
  virtual void OnExit() = 0;

 protected:
  void SetCommentary(std::string commentary) { _commentary = std::move(commentary); }

 private:
  std::string _commentary;
};

}  // namespace pelorin::game
