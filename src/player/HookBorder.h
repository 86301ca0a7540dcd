#pragma once
#include "engine/core/Component.h"

namespace pelorin::game {

/// Marks the borders of a level in its templates; it does nothing by itself.
class HookBorder : public engine::Behaviour {};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::HookBorder, "HookBorder");
