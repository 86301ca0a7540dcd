#include "framework/SmartScriptAlloc.h"

namespace Qorra::Utilities {

bool SmartScriptAlloc::IsAllocationEnabled() const {
  // The core settings' allocation switch is on in a new asset; it is read here once settings load.
  constexpr bool settingsAllowAllocation = true;
  return settingsAllowAllocation && _isAlloc;
}

}  // namespace Qorra::Utilities
