#include "grabbables/Shatter.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "framework/ComponentQueries.h"
#include "framework/GameplaySugar.h"

namespace Qorra {

void Shatter::ScatterPieces(Pelorin::Entity& dust, float force, const Pelorin::Vector3& centre, float radius,
                            float partDestroyTime, bool freePieces) {
  Utilities::GameplaySugar::DeattachOn(dust);
  Pelorin::Engine& engine = dust.GetEngine();
  for (Pelorin::Rigidbody* piece : Utilities::ComponentQueries::ChildrenGets<Pelorin::Rigidbody>(dust)) {
    if (freePieces) piece->SetKinematic(false);
    piece->AddExplosionForce(force, centre, radius);
    engine.Destroy(piece->GetEntity(), partDestroyTime);
  }
}

void Shatter::ReleaseEffect(Pelorin::ParticleSystem& effect, float delay) {
  effect.GetTransform().SetParent(nullptr, true);
  effect.Play();
  effect.GetEngine().Destroy(effect.GetEntity(), delay);
}

}  // namespace Qorra
