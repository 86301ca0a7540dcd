#pragma once
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Marks the virtual camera that follows the player; the player unit takes the virtual camera on it.
class OculaneMark : public SmartScript {};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::OculaneMark, "OculaneMark");
