#pragma once
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"

namespace Qorra {

class Player;

/// Marks a collider that belongs to the player; hazards, the finish and enemies recognise the player by
/// it. The player unit fills `Player` for every mark among its descendants when it is created.
class PlayerColliderMark : public Utilities::SmartScript {
 public:
  template <class P = Qorra::Player>
  P* GetPlayer() const { return static_cast<P*>(_player.Get()); }
  void SetPlayer(Pelorin::Ref<Pelorin::Component> player) { _player = std::move(player); }

 private:
  Pelorin::Ref<Pelorin::Component> _player;
};

}  // namespace Qorra
