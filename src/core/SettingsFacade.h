#pragma once
#include "core/CoreSettings.h"
#include "core/GameplaySettings.h"
#include "core/HapticSettings.h"

namespace Qorra::Utilities {

/// The three most used settings assets (none when an asset is missing).
class SettingsFacade {
 public:
  static Utils::CoreSettings* coreData() { return Utils::CoreSettings::Instance(); }
  static Gameplay::GameplaySettings* gameData() { return Gameplay::GameplaySettings::Instance(); }
  static HapticSettings* hapticData() { return HapticSettings::Instance(); }
};

}  // namespace Qorra::Utilities
