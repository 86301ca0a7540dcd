#pragma once
#include "core/CoreSettings.h"

namespace pelorin::game {

/// The core settings in force: the asset when it exists, else the values of a newly created asset, so a
/// missing or broken settings file slows nobody down with a crash (it is reported once).
class CoreSettingsAccess {
 public:
  static const CoreSettings& Get();
};

}  // namespace pelorin::game
