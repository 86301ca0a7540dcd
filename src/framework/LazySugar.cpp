#include "framework/LazySugar.h"

namespace Qorra::Utilities {

bool LazySugar::IsRuntimeCreationEnabled() {
  // The core settings asset will carry this switch; until it is read, a new asset's value holds.
  return true;
}

}  // namespace Qorra::Utilities
