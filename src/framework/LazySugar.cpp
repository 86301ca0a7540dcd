#include "framework/LazySugar.h"

#include "core/CoreSettingsAccess.h"

namespace Qorra::Utilities {

bool LazySugar::IsRuntimeCreationEnabled() { return CoreSettingsAccess::Get().lazyRuntimeCreationEnabled; }

}  // namespace Qorra::Utilities
