#pragma once
#include "engine/core/Component.h"

namespace pelorin::game {

/// Marks an entity whose interface graphic an ancestor's fade animation leaves alone.
class AvoidChildrenFade : public engine::Component {};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::AvoidChildrenFade, "_3rd.Qorra_Scripts.Animations.AvoidChildrenFade");
