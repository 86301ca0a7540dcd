#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/CommonGameState.h"
#include "core/GameState.h"
#include "core/Subscriber.h"
#include "engine/assets/Reflection.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// The scene's hub of game states: it keeps the history of accepted states, refuses the ones that may
/// not follow the last, and calls the callbacks subscribed for a state's exact class (then those for
/// GameState itself, which hear every accepted state). Callbacks run synchronously inside Push and may
/// push again; such an inner push runs to its end before the outer one goes on.
class GameStateMachine : public SmartScript {
 public:
  // Queries. Those with a class argument compare exact classes.
  bool IsEmpty() const { return _states.empty(); }
  /// The newest accepted state, or none.
  GameState* Last() const { return _states.empty() ? nullptr : _states.back().get(); }
  /// The history, oldest first.
  const std::vector<std::unique_ptr<GameState>>& States() const { return _states; }
  template <class T>
  bool Was() const {
    return _happenedStates.contains(typeid(T));
  }
  template <class T1, class T2>
  bool WasAny() const {
    return Was<T1>() || Was<T2>();
  }
  bool WasWin() const;
  bool WasLose() const;
  bool IsGameFinished() const;
  template <class T>
  int Count() const {
    int n = 0;
    for (const auto& s : _states)
      if (s->Is<T>()) ++n;
    return n;
  }
  template <class T>
  T* GetLastOfType() const {
    for (auto it = _states.rbegin(); it != _states.rend(); ++it)
      if ((*it)->Is<T>()) return static_cast<T*>(it->get());
    return nullptr;
  }

  /// Subscribes a callback to the exact class T (GameState: every accepted state). No duplicate check,
  /// no unsubscription. `target` is the object the callback runs on, if any: once it is destroyed the
  /// callback is dropped instead of called.
  template <class T>
  void On(std::function<void()> action, engine::Ref<engine::Entity> owner = {},
          engine::Ref<engine::Object> target = {}) {
    _subscribers[typeid(T)].push_back(Subscriber{std::move(owner), std::move(action), std::move(target)});
  }
  template <class T1, class T2>
  void On(const std::function<void()>& action, const engine::Ref<engine::Entity>& owner = {},
          const engine::Ref<engine::Object>& target = {}) {
    On<T1>(action, owner, target);
    On<T2>(action, owner, target);
  }
  template <class T1, class T2, class T3>
  void On(const std::function<void()>& action, const engine::Ref<engine::Entity>& owner = {},
          const engine::Ref<engine::Object>& target = {}) {
    On<T1>(action, owner, target);
    On<T2>(action, owner, target);
    On<T3>(action, owner, target);
  }

  /// Offers a new state: accepted and announced if it may follow the last one, otherwise dropped with
  /// the line "<new> can't go after <last>" (none when `safely`).
  void Push(std::unique_ptr<GameState> newState, bool safely = false);
  template <class T>
  void Push(bool safely = false) {
    Push(std::make_unique<T>(), safely);
  }

  /// The refusal rules; only the last state is consulted.
  bool IsStatePossible(const GameState& newState) const;

  void OnStart() override;
  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<GameStateMachine>& t) { PELORIN_FIELD(t, _startState); }

  /// Set by the designer: Running pushes a RunningState before the first frame tick.
  CommonGameState _startState = CommonGameState::None;

 private:
  void Emit(std::type_index stateClass);

  std::vector<std::unique_ptr<GameState>> _states;
  std::unordered_map<std::type_index, std::vector<Subscriber>> _subscribers;
  std::unordered_set<std::type_index> _happenedStates;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::GameStateMachine, "Qorra.Core.GameStateMachine");
