#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "level/Finish.h"
#include "player/Player.h"
#include "ui/FillBarBase.h"

namespace pelorin::game {

/// The way from the level's start to the finish: the share of the distance along z, from where the
/// player stood before the bar's first frame tick to the finish, that the player has covered (0 at the
/// start, 1 at the finish; going back empties it again).
class PlayerToFinishFillBar : public FillBarBase {
 public:
  static constexpr const char* kNoPlayerOrFinish = "PlayerToFinishFillBar: the scene has no player or no finish for ";

  /// The covered share, clamped to 0..1; 0 without a player or a finish, 1 when the player started at
  /// the finish.
  float Calculate() override;

  /// Finds the scene's player and finish and takes the player's z as the start. A scene with one and not
  /// the other is reported; one with neither is no level, and the bar stays empty without a word.
  void OnStart() override;

  static void Reflect(engine::TypeBuilder<PlayerToFinishFillBar>& t) { t.Base<FillBarBase>(); }

  /// Found in the scene before the first frame tick.
  engine::Ref<Player> _player;
  engine::Ref<Finish> _finish;

 private:
  /// The player's z when the bar started, world units.
  float _startZ = 0.0f;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::PlayerToFinishFillBar, "Qorra.UI.PlayerToFinishFillBar");
