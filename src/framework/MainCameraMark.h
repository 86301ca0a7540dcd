#pragma once
#include "framework/SmartScript.h"

namespace Qorra {

/// Marks the entity of the main camera.
class MainCameraMark : public Utilities::SmartScript {};

}  // namespace Qorra
