#pragma once
#include "framework/SmartScript.h"

namespace Qorra {

/// A free-purpose tag designers put on entities to find them by.
class Tag4 : public Utilities::SmartScript {};

}  // namespace Qorra
