#include "core/CoreSettingsAccess.h"

namespace Qorra {

const Utils::CoreSettings& CoreSettingsAccess::Get() {
  if (const Utils::CoreSettings* asset = Utils::CoreSettings::Instance()) return *asset;
  // Instance() has said what is wrong with the file, once.
  static const Utils::CoreSettings fresh;
  return fresh;
}

}  // namespace Qorra
