/*
 * Moves the given closures into the state; the tick-only constructor passes nullptr for enter and
 * exit, which Run skips as empty actions.
 */
#include "enemies/LambdaState.h"

#include <utility>

namespace pelorin::game {

LambdaState::LambdaState(Action onEnter, Action tick, Action onExit, std::string commentary)
    : _onEnter(std::move(onEnter)), _tick(std::move(tick)), _onExit(std::move(onExit)) {
  SetCommentary(std::move(commentary));
}

LambdaState::LambdaState(Action tick, std::string commentary)
    : LambdaState(nullptr, std::move(tick), nullptr, std::move(commentary)) {}

}  // namespace pelorin::game
