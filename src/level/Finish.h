#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "framework/PlayerColliderMark.h"
#include "level/OnceObjectInteractor.h"

namespace pelorin::game {

/// The level's finish: the first collider of the player to enter its trigger or touch it wins the level.
/// It pushes WinState; once that is accepted it plays its own QAnimation (if any), starts the slow
/// motion and switches `_activateOnWin` on. A level that is already over (won or lost) or being left is
/// not won again: the finish then does nothing.
class Finish : public OnceObjectInteractor<PlayerColliderMark> {
 public:
  static void Reflect(engine::TypeBuilder<Finish>& t) { PELORIN_FIELD(t, _activateOnWin); }

  /// Switched on when the finish wins the level; may be none.
  engine::Ref<engine::Entity> _activateOnWin;

 protected:
  void OnInteract(PlayerColliderMark& player) override;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Finish, "Qorra.Finish");
