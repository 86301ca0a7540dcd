/*
 * Static helpers that cut remains loose from a breaking owner, so they outlast it, and schedule
 * their removal.
 */
#include "grabbables/Shatter.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "framework/ComponentQueries.h"
#include "framework/GameplaySugar.h"

namespace pelorin::game {

void Shatter::ScatterPieces(engine::Entity& dust, float force, const engine::Vector3& centre, float radius,
                            float partDestroyTime, bool freePieces) {
  GameplaySugar::DeattachOn(dust);
  engine::Engine& engine = dust.GetEngine();
  for (engine::Rigidbody* piece : ComponentQueries::ChildrenGets<engine::Rigidbody>(dust)) {
    // Must come before the push, because a kinematic body ignores forces.
    if (freePieces) piece->SetKinematic(false);
    piece->AddExplosionForce(force, centre, radius);
    engine.Destroy(piece->GetEntity(), partDestroyTime);
  }
}

void Shatter::ReleaseEffect(engine::ParticleSystem& effect, float delay) {
  // Unparented first, since a child would be destroyed along with its owner; `true` keeps the
  // world pose.
  effect.GetTransform().SetParent(nullptr, true);
  effect.Play();
  effect.GetEngine().Destroy(effect.GetEntity(), delay);
}

}  // namespace pelorin::game
