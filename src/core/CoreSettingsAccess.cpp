#include "core/CoreSettingsAccess.h"

#include "engine/core/Log.h"

namespace Qorra {

const Utils::CoreSettings& CoreSettingsAccess::Get() {
  if (const Utils::CoreSettings* asset = Utils::CoreSettings::Instance()) return *asset;
  static const Utils::CoreSettings fresh;
  static bool reported = false;
  if (!reported) {
    reported = true;
    Pelorin::LogError("The CoreSettings asset is missing: the values of a new asset are used");
  }
  return fresh;
}

}  // namespace Qorra
