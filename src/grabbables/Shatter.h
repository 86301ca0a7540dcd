#pragma once
#include "engine/core/Entity.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace pelorin::game {

/// What a breaking weapon or prop does with its remains.
class Shatter {
 public:
  /// Detaches the prepared pieces under `dust` (switched on, world pose kept), blows every piece's body away
  /// from `centre` and removes each piece `partDestroyTime` seconds of game time later. With `freePieces` the
  /// bodies are made dynamic first (pieces that waited kinematic inside the whole).
  static void ScatterPieces(engine::Entity& dust, float force, const engine::Vector3& centre, float radius,
                            float partDestroyTime, bool freePieces);
  /// Lets the destroy effect play on by itself after its owner is gone, and removes it `delay` seconds later.
  static void ReleaseEffect(engine::ParticleSystem& effect, float delay);
};

}  // namespace pelorin::game
