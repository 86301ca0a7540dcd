#pragma once
#include <vector>

#include "core/GameStateMachineUser.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace Qorra {

/// Switches lists of entities on (or off) when the level runs, is won, is lost or is finished, each
/// after a delay in real time: `_delay`, or the window's own open delay for an entity that is a Window.
class GameStateActivityToggler : public Core::GameStateMachineUser {
 public:
  using Entities = std::vector<Pelorin::Ref<Pelorin::Entity>>;

  void OnGameRun() override { Show(_onRunning); }
  void OnGameWin() override { Show(_onWin); }
  void OnGameLose() override { Show(_onLose); }
  void OnGameFinish() override { Show(_onGameFinish); }

  static void Reflect(Pelorin::TypeBuilder<GameStateActivityToggler>& t) {
    using T = GameStateActivityToggler;
    t.Field("_toggleToActive", &T::_toggleToActive).Field("_delay", &T::_delay).Field("_onRunning", &T::_onRunning);
    t.Field("_onWin", &T::_onWin).Field("_onLose", &T::_onLose).Field("_onGameFinish", &T::_onGameFinish);
  }

  /// Switch the listed entities on (true) or off (false).
  bool _toggleToActive = true;
  /// Seconds of real time before switching, for entities that are not windows.
  float _delay = 0.0f;
  Entities _onRunning, _onWin, _onLose, _onGameFinish;

 private:
  void Show(const Entities& list);
};

}  // namespace Qorra
