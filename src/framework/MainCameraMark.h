#pragma once
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Marks the entity of the main camera.
class MainCameraMark : public SmartScript {};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::MainCameraMark, "Qorra.MainCameraMark");
