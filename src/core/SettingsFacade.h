#pragma once
#include "core/CoreSettings.h"
#include "core/GameplaySettings.h"
#include "core/HapticSettings.h"

namespace pelorin::game {

/// The three most used settings assets (none when an asset is missing).
class SettingsFacade {
 public:
  static CoreSettings* coreData() { return CoreSettings::Instance(); }
  static GameplaySettings* gameData() { return GameplaySettings::Instance(); }
  static HapticSettings* hapticData() { return HapticSettings::Instance(); }
};

}  // namespace pelorin::game
