#pragma once
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

class Player;

/// Marks a collider that belongs to the player; hazards, the finish and enemies recognise the player by
/// it. The player unit fills `Player` for every mark among its descendants when it is created.
class PlayerColliderMark : public SmartScript {
 public:
  template <class P = Player>
  P* GetPlayer() const {
    return static_cast<P*>(_player.Get());
  }
  void SetPlayer(engine::Ref<engine::Component> player) { _player = std::move(player); }

 private:
  engine::Ref<engine::Component> _player;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::PlayerColliderMark, "Qorra.PlayerColliderMark");
