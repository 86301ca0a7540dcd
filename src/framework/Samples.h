#pragma once
#include "engine/core/Component.h"

namespace pelorin::game {

/// The demo tooling's scene component; the game only ever looks it up.
class Samples : public engine::Behaviour {};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Samples, "Qorra.Samples");
