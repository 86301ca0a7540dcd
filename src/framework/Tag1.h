#pragma once
#include "framework/SmartScript.h"

namespace pelorin::game {

/// A free-purpose tag designers put on entities to find them by.
class Tag1 : public SmartScript {};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Tag1, "Qorra.Tag1");
