#pragma once
#include <vector>

#include "core/GameStateMachineUser.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace pelorin::game {

/// Switches lists of entities on (or off) when the level runs, is won, is lost or is finished, each
/// after a delay in real time: `_delay`, or the window's own open delay for an entity that is a Window.
class GameStateActivityToggler : public GameStateMachineUser {
 public:
  using Entities = std::vector<engine::Ref<engine::Entity>>;

  void OnGameRun() override { Show(_onRunning); }
  void OnGameWin() override { Show(_onWin); }
  void OnGameLose() override { Show(_onLose); }
  void OnGameFinish() override { Show(_onGameFinish); }

  static void Reflect(engine::TypeBuilder<GameStateActivityToggler>& t) {
    PELORIN_FIELD(t, _toggleToActive);
    PELORIN_FIELD(t, _delay);
    PELORIN_FIELD(t, _onRunning);
    PELORIN_FIELD(t, _onWin);
    PELORIN_FIELD(t, _onLose);
    PELORIN_FIELD(t, _onGameFinish);
  }

  /// Switch the listed entities on (true) or off (false).
  bool _toggleToActive = true;
  /// Seconds of real time before switching, for entities that are not windows.
  float _delay = 0.0f;
  Entities _onRunning, _onWin, _onLose, _onGameFinish;

 private:
  void Show(const Entities& list);
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::GameStateActivityToggler, "Qorra.GameStateActivityToggler");
