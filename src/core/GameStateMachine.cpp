#include "core/GameStateMachine.h"

#include <fmt/format.h>

#include "core/LoseState.h"
#include "core/RunningState.h"
#include "core/SceneLoading.h"
#include "core/WinState.h"
#include "engine/core/Engine.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::GameStateMachine);

namespace pelorin::game {

bool GameStateMachine::WasWin() const { return Was<WinState>(); }
bool GameStateMachine::WasLose() const { return Was<LoseState>(); }
bool GameStateMachine::IsGameFinished() const { return WasAny<WinState, LoseState>(); }

bool GameStateMachine::IsStatePossible(const GameState& newState) const {
  const GameState* last = Last();
  if (!last) return true;
  if (!newState.CanRepeat() && typeid(*last) == typeid(newState)) return false;
  if (last->Is<SceneLoading>()) return false;
  if (last->Is<LoseState>() && newState.Is<WinState>()) return false;
  if (last->Is<WinState>() && newState.Is<LoseState>()) return false;
  return true;
}

void GameStateMachine::Push(std::unique_ptr<GameState> newState, bool safely) {
  if (!newState) return;
  if (!IsStatePossible(*newState)) {
    if (!safely) engine::LogInfo(fmt::format("{0} can't go after {1}", newState->ToString(), Last()->ToString()));
    return;
  }
  const std::type_index stateClass = typeid(*newState);
  _happenedStates.insert(stateClass);
  GameState& accepted = *newState;
  _states.push_back(std::move(newState));
  accepted.Action();
  // A subscriber may destroy this machine's entity; the machine itself stays in memory until the end of
  // the frame, so finishing the walk is safe.
  Emit(stateClass);
  Emit(typeid(GameState));
}

void GameStateMachine::Emit(std::type_index stateClass) {
  const auto found = _subscribers.find(stateClass);
  if (found == _subscribers.end()) return;
  // Map entries stay put when other lists are created; the list itself may grow (and move its storage)
  // during a callback, so it is indexed afresh on every step and each action is copied out before it runs.
  std::vector<Subscriber>& list = found->second;
  for (std::size_t i = 0; i < list.size();) {
    if (!list[i].HasAction()) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const std::function<void()> action = list[i].action;
    try {
      action();
    } catch (...) {
      // Failing callbacks are swallowed on purpose: the state stays accepted and the others still run.
    }
    ++i;
  }
}

void GameStateMachine::OnStart() {
  if (_startState == CommonGameState::Running) Push<RunningState>();
}

void GameStateMachine::OnFrameTick() {
  // The win shortcut is on in every build.
  if (GetEngine().GetInput().GetKeyDown(engine::Key::Space)) Push<WinState>();
}

}  // namespace pelorin::game
