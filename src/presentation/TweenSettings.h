#pragma once
#include "core/SingletonData.h"
#include "engine/assets/Reflection.h"
#include "presentation/PunchData.h"
#include "presentation/ShakeData.h"

namespace Qorra::Animations {

/// The game's shared tween tuning (resources/settings/TweenSettings.json): the pause before a finished
/// animation's target is killed, and the interface and gameplay punch and shake presets.
class TweenSettings : public Utilities::SingletonData<TweenSettings> {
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

  static void Reflect(Pelorin::TypeBuilder<TweenSettings>& t) {
    t.Field("killDelay", &TweenSettings::killDelay);
    t.Field("UIPunch", &TweenSettings::UIPunch);
    t.Field("GameplayPunch", &TweenSettings::GameplayPunch);
    t.Field("UIShake", &TweenSettings::UIShake);
    t.Field("GameplayShake", &TweenSettings::GameplayShake);
  }
};

}  // namespace Qorra::Animations
