#pragma once
#include "engine/core/Component.h"

namespace Qorra {

/// Marks the player's camera rig.
class PlayerCameraMark : public Pelorin::Behaviour {};

}  // namespace Qorra
