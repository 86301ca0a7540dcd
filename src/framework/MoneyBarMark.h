#pragma once
#include "framework/SmartScript.h"

namespace Qorra {

/// Marks the money bar of the interface.
class MoneyBarMark : public Utilities::SmartScript {};

}  // namespace Qorra
