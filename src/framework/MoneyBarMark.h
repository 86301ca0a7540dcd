#pragma once
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Marks the money bar of the interface.
class MoneyBarMark : public SmartScript {};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::MoneyBarMark, "Qorra.MoneyBarMark");
