#include "core/CoreSettingsAccess.h"

namespace pelorin::game {

const CoreSettings& CoreSettingsAccess::Get() {
  if (const CoreSettings* asset = CoreSettings::Instance()) return *asset;
  // Instance() has said what is wrong with the file, once.
  static const CoreSettings fresh;
  return fresh;
}

}  // namespace pelorin::game
