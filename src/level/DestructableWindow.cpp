/*
 * Breaks the pane on the first weapon that enters: it stops blocking, the weapon's speed is mapped
 * to a force, the shards are scattered from the weapon's position, and the window is destroyed.
 * The broken flag guards the whole sequence against a second run.
 */
#include "level/DestructableWindow.h"

#include "core/SettingsFacade.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"
#include "grabbables/Shatter.h"
#include "grabbables/Weapon.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::DestructableWindow);

namespace pelorin::game {

void DestructableWindow::OnTriggerEnter(engine::Collider& other) {
  // Two weapons entering in one step both call in before the window goes at the end of the frame.
  if (_broken) return;
  engine::Entity& entity = other.GetEntity();
  // The weapon is looked for on the collider's own entity only.
  if (!entity.GetComponent<Weapon>()) return;
  _broken = true;
  if (_collider) _collider->SetTrigger(true);

  // Without settings the radius and the shards' destroy time both fall back to 0, and the break
  // still goes ahead.
  const auto* settings = SettingsFacade::gameData();
  const float radius = settings ? settings->playerExplosiveRadius : 0.0f;
  const float partDestroyTime = settings ? settings->partDestroyTime : 0.0f;
  const auto* body = entity.GetComponent<engine::Rigidbody>();
  // A weapon without a rigidbody counts as standing still, so the force is what the range gives
  // for speed 0.
  const float speed = body ? glm::length(body->GetVelocity()) : 0.0f;
  const float force = _playerVelocityToExplosiveForce.InputToOutput(speed);
  if (_dust) Shatter::ScatterPieces(*_dust, force, entity.GetTransform().GetPosition(), radius, partDestroyTime, false);
  GetEngine().Destroy(GetEntity());
}

}  // namespace pelorin::game
