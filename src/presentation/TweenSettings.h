#pragma once
#include "core/SingletonData.h"
#include "engine/assets/Reflection.h"
#include "presentation/PunchData.h"
#include "presentation/ShakeData.h"

namespace pelorin::game {

/// The game's shared tween tuning (resources/settings/TweenSettings.json): the pause before a finished
/// animation's target is killed, and the interface and gameplay punch and shake presets.
class TweenSettings : public SingletonData<TweenSettings> {
 public:
  TweenSettings();

  /// The loaded asset; when the build lacks it, one error line and the construction defaults, so a
  /// missing settings file costs a look rather than a crash.
  static const TweenSettings& Current();

  /// Seconds added to an animation's duration before its target is killed.
  float killDelay = 0.05f;
  PunchData UIPunch;
  PunchData GameplayPunch;
  ShakeData UIShake;
  ShakeData GameplayShake;

  static void Reflect(engine::TypeBuilder<TweenSettings>& t) {
    PELORIN_FIELD(t, killDelay);
    PELORIN_FIELD(t, UIPunch);
    PELORIN_FIELD(t, GameplayPunch);
    PELORIN_FIELD(t, UIShake);
    PELORIN_FIELD(t, GameplayShake);
  }
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::TweenSettings, "Qorra.Animations.TweenSettings");
