#include "framework/SmartScriptAlloc.h"

#include "core/CoreSettingsAccess.h"

namespace Qorra::Utilities {

bool SmartScriptAlloc::IsAllocationEnabled() const { return CoreSettingsAccess::Get().allocationEnabled && _isAlloc; }

}  // namespace Qorra::Utilities
