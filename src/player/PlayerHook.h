#pragma once
#include "engine/assets/Reflection.h"
#include "player/TransformHook.h"

namespace pelorin::game {

/// A TransformHook that follows the scene's player unit: at its first frame it takes the player as its
/// target, keeping the offset it has to the player then.
class PlayerHook : public TransformHook {
 public:
  void OnStart() override;

  static void Reflect(engine::TypeBuilder<PlayerHook>& t) { t.Base<TransformHook>(); }
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::PlayerHook, "Qorra.PlayerHook");
