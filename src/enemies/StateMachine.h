#pragma once
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "enemies/AIState.h"

namespace pelorin::game {

/// An AI's finite state machine: states with enter, tick and exit, and transitions that are predicates.
///
/// Transitions are filed under the class of the state they leave, so that every state of one class (all
/// the LambdaStates of a machine, say) shares one list; each transition keeps the state object it leaves
/// too, and only those of the current object are taken. Any-state transitions are tried first, in every
/// state. The machine shares ownership of the states it is given.
class StateMachine {
 public:
  using Predicate = std::function<bool()>;

  /// A way out of a state (From; none for an any-state transition) into To, taken when Condition holds.
  class Transition {
   public:
    Transition(std::shared_ptr<AIState> from, std::shared_ptr<AIState> to, Predicate condition)
        : Condition(std::move(condition)), To(std::move(to)), From(std::move(from)) {}

    Predicate Condition;
    std::shared_ptr<AIState> To;
    std::shared_ptr<AIState> From;
  };

  /// The list of a state class that has no transitions of its own.
  static inline const std::vector<Transition> EmptyTransitions{};

  /// `decisionDelay`: the least scaled time between two changes of state, seconds; 0 or less allows a
  /// change on every tick.
  explicit StateMachine(float decisionDelay) : _decisionDelay(decisionDelay) {}

  /// Appends a transition out of `from` (neither state may be none). A transition added while a state of
  /// from's class is current counts from the next tick.
  void AddTransition(std::shared_ptr<AIState> from, std::shared_ptr<AIState> to, Predicate condition);
  /// Appends a transition into `to` that is tried in every state, before the current state's own.
  void AddAnyTransition(std::shared_ptr<AIState> to, Predicate condition);

  /// Makes `state` current: the old state's OnExit, then the new one's OnEnter. Nothing happens when it is
  /// already current, or when the decision delay since the last change has not yet passed.
  void SetState(const std::shared_ptr<AIState>& state);
  /// Takes the first any-state transition whose condition holds, else the first of the current state's
  /// own whose condition holds; then ticks the current state (a state just entered is ticked at once).
  void Tick();

  AIState* CurrentState() const { return _currentState.get(); }
  float DecisionDelay() const { return _decisionDelay; }

 private:
  const Transition* FindTransition() const;
  static double Now();

  std::unordered_map<std::type_index, std::vector<Transition>> _transitions;
  std::vector<Transition> _anyTransitions;
  /// The list filed under the current state's class (map nodes stay put, so the pointer stays good).
  const std::vector<Transition>* _currentTransitions = &EmptyTransitions;
  std::shared_ptr<AIState> _currentState;
  float _decisionDelay = 0.0f;
  /// Scaled seconds since the engine started.
  double _timeOfNextPossibleDecision = 0.0;
};

}  // namespace pelorin::game
