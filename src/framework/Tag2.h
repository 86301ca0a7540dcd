#pragma once
#include "framework/SmartScript.h"

namespace pelorin::game {

/// A free-purpose tag designers put on entities to find them by.
class Tag2 : public SmartScript {};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Tag2, "Qorra.Tag2");
