/*
 * Reads the creation switch afresh from the core settings on each call.
 */
#include "framework/LazySugar.h"

#include "core/CoreSettingsAccess.h"

namespace pelorin::game {

bool LazySugar::IsRuntimeCreationEnabled() { return CoreSettingsAccess::Get().lazyRuntimeCreationEnabled; }

}  // namespace pelorin::game
