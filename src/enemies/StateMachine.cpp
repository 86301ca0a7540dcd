#include "enemies/StateMachine.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace pelorin::game {

void StateMachine::AddTransition(std::shared_ptr<AIState> from, std::shared_ptr<AIState> to, Predicate condition) {
  if (!from || !to) throw std::invalid_argument("A transition needs the state it leaves and the state it enters");
  const std::type_index type(typeid(*from));
  std::vector<Transition>& list = _transitions[type];
  list.emplace_back(std::move(from), std::move(to), std::move(condition));
  // A list made after the current state was set would not be seen until the next change of state.
  if (_currentState && std::type_index(typeid(*_currentState)) == type) _currentTransitions = &list;
}

void StateMachine::AddAnyTransition(std::shared_ptr<AIState> to, Predicate condition) {
  if (!to) throw std::invalid_argument("A transition needs the state it enters");
  _anyTransitions.emplace_back(nullptr, std::move(to), std::move(condition));
}

double StateMachine::Now() {
  engine::Engine* engine = engine::Engine::Current();
  return engine ? engine->GetTime().TimeSinceStart() : 0.0;
}

void StateMachine::SetState(const std::shared_ptr<AIState>& state) {
  if (state == _currentState) return;
  if (_decisionDelay > 0.0f) {
    const double now = Now();
    if (now < _timeOfNextPossibleDecision) return;
    _timeOfNextPossibleDecision = now + _decisionDelay;
  }
  // The old state is kept alive through its OnExit, whatever the transitions drop meanwhile.
  const std::shared_ptr<AIState> old = _currentState;
  if (old) old->OnExit();
  _currentState = state;
  if (state) {
    const auto found = _transitions.find(std::type_index(typeid(*state)));
    _currentTransitions = found != _transitions.end() ? &found->second : &EmptyTransitions;
    state->OnEnter();
  } else {
    _currentTransitions = &EmptyTransitions;
  }
}

const StateMachine::Transition* StateMachine::FindTransition() const {
  // By index: a condition may add transitions, which may move the list's elements.
  for (std::size_t i = 0; i < _anyTransitions.size(); ++i)
    if (_anyTransitions[i].Condition && _anyTransitions[i].Condition()) return &_anyTransitions[i];
  const std::vector<Transition>& own = *_currentTransitions;
  for (std::size_t i = 0; i < own.size(); ++i)
    if (own[i].From == _currentState && own[i].Condition && own[i].Condition()) return &own[i];
  return nullptr;
}

void StateMachine::Tick() {
  if (const Transition* transition = FindTransition()) {
    const std::shared_ptr<AIState> to = transition->To;
    SetState(to);
  }
  // Held for the tick: the state may make the machine leave it.
  if (const std::shared_ptr<AIState> current = _currentState) current->Tick();
}

}  // namespace pelorin::game
