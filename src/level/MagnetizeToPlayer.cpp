#include "level/MagnetizeToPlayer.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "framework/ComponentQueries.h"
#include "player/Player.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::MagnetizeToPlayer);

namespace pelorin::game {

void MagnetizeToPlayer::OnStart() {
  if (Player* player = ComponentQueries::Find<Player>()) _player = &player->GetTransform();
}

void MagnetizeToPlayer::OnTriggerEnter(engine::Collider& other) {
  if (other.GetEntity().GetComponent<Player>()) StartMagnetize();
}

void MagnetizeToPlayer::OnFrameTick() {
  _magnetForceFactor *= magnetForceIncrease;
  if (_magnetForceFactor == 0.0f || !_player) return;
  engine::Transform& self = GetTransform();
  const engine::Vector3 toPlayer = _player->GetPosition() - self.GetPosition();
  const float distance = glm::length(toPlayer);
  // On the player there is no direction to go; a growing step would otherwise throw the object past
  // the player and back, further each tick.
  if (distance <= 1e-5f) {
    _magnetForce = engine::Vector3(0.0f);
    return;
  }
  _magnetForce = toPlayer / distance * std::min(_magnetForceFactor, distance);
  self.SetPosition(self.GetPosition() + _magnetForce);
}

}  // namespace pelorin::game
