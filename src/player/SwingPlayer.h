#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace pelorin::game {

/// Marks the swinging agent in the templates. Its references are kept for the rig's editors; nothing
/// reads them at run time.
class SwingPlayer : public engine::Behaviour {
 public:
  static void Reflect(engine::TypeBuilder<SwingPlayer>& t) {
    PELORIN_FIELD(t, _handTarget);
    PELORIN_FIELD(t, _leftHand);
    PELORIN_FIELD(t, _rightHand);
  }

  engine::Ref<engine::Transform> _handTarget;
  engine::Ref<engine::Transform> _leftHand;
  engine::Ref<engine::Transform> _rightHand;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::SwingPlayer, "Player.SwingPlayer");
