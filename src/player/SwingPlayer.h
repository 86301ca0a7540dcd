#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Player {

/// Marks the swinging agent in the templates. Its references are kept for the rig's editors; nothing
/// reads them at run time.
class SwingPlayer : public Pelorin::Behaviour {
 public:
  static void Reflect(Pelorin::TypeBuilder<SwingPlayer>& t) {
    t.Field("_handTarget", &SwingPlayer::_handTarget);
    t.Field("_leftHand", &SwingPlayer::_leftHand);
    t.Field("_rightHand", &SwingPlayer::_rightHand);
  }

  Pelorin::Ref<Pelorin::Transform> _handTarget;
  Pelorin::Ref<Pelorin::Transform> _leftHand;
  Pelorin::Ref<Pelorin::Transform> _rightHand;
};

}  // namespace Player
