#pragma once
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Marks a wall a thrown box bounces off without shattering.
class WallIgnoreMarker : public SmartScript {};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::WallIgnoreMarker, "WallIgnoreMarker");
