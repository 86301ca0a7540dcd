#pragma once
#include "engine/core/Component.h"

namespace pelorin::game {

/// Marks the player's camera rig.
class PlayerCameraMark : public engine::Behaviour {};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::PlayerCameraMark, "Qorra.PlayerCameraMark");
