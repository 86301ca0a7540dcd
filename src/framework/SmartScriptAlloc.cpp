/*
 * Decides, once per lookup, whether Single and Many may use their caches.
 */
#include "framework/SmartScriptAlloc.h"

#include "core/CoreSettingsAccess.h"

namespace pelorin::game {

bool SmartScriptAlloc::IsAllocationEnabled() const { return CoreSettingsAccess::Get().allocationEnabled && _isAlloc; }

}  // namespace pelorin::game
