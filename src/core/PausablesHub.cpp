/*
 * Keeps the shared list of pausable members and clears dead ones out of it whenever the scene's
 * machine accepts a state.
 */
#include "core/PausablesHub.h"

#include "framework/LazySugar.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::PausablesHub);

namespace pelorin::game {

std::vector<engine::Ref<PausablesMember>>& PausablesHub::Pausables() {
  // Built on the first call, so the list is usable before a hub exists and outlives them all.
  static std::vector<engine::Ref<PausablesMember>> pausables;
  return pausables;
}

void PausablesHub::AddPausable(PausablesMember* newPausable) { Pausables().emplace_back(newPausable); }

void PausablesHub::OnEnable() {
  _gameStateMachine = engine::Ref<GameStateMachine>(LazySugar::FindLazy<GameStateMachine>());
  if (!_gameStateMachine) return;
  _gameStateMachine->On<GameState>([this] { UpdatePausables(); }, engine::Ref<engine::Entity>(&GetEntity()),
                                   engine::Ref<engine::Object>(this));
}

void PausablesHub::UpdatePausables() {
  // A member and its entity go together here, so a missing member covers both.
  auto& pausables = Pausables();
  // The index moves on only when nothing was erased: in [A, dead, B], erasing slot 1 brings B
  // there, and B is checked next.
  for (std::size_t i = 0; i < pausables.size();) {
    if (!pausables[i]) pausables.erase(pausables.begin() + static_cast<std::ptrdiff_t>(i));
    else ++i;
  }
}

}  // namespace pelorin::game
