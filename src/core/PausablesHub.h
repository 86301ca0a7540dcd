#pragma once
#include <vector>

#include "core/GameStateMachine.h"
#include "core/PausablesMember.h"
#include "engine/core/Ref.h"

namespace pelorin::game {

/// The registry of pausable components: one list shared by every hub for the whole run of the program,
/// pruned of dead members on every accepted state.
class PausablesHub : public engine::Behaviour {
 public:
  /// Appends to the shared list.
  void AddPausable(PausablesMember* newPausable);
  /// The shared list; members of unloaded scenes stay until the next prune.
  static std::vector<engine::Ref<PausablesMember>>& Pausables();

  /// Subscribes the prune to every accepted state of the scene's machine (again on each enabling).
  void OnEnable() override;

 private:
  void UpdatePausables();

  engine::Ref<GameStateMachine> _gameStateMachine;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::PausablesHub, "Qorra.Core.PausablesHub");
