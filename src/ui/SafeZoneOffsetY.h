#pragma once
#include "engine/assets/Reflection.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Moves its element clear of a screen cut-out: before its first frame tick, on a screen whose safe
/// area is shorter than the screen, its world position moves along y by the core settings'
/// `safeZoneOffset` (pixels). On other screens, or without the settings, it stays where it is.
class SafeZoneOffsetY : public SmartScript {
 public:
  void OnStart() override;

  static void Reflect(engine::TypeBuilder<SafeZoneOffsetY>&) {}
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::SafeZoneOffsetY, "Qorra.SafeZoneOffsetY");
