#include "presentation/TweenSettings.h"

#include "engine/assets/DataAssetRegistry.h"
#include "engine/core/Log.h"

PELORIN_REGISTER_DATA_ASSET(Qorra::Animations::TweenSettings);

namespace Qorra::Animations {

namespace {
PunchData MakePunch(float duration, float amplitude, Pelorin::Ease ease, std::int32_t vibrato, float elasticity) {
  PunchData p;
  p.duration = duration;
  p.amplitude = amplitude;
  p.ease = ease;
  p.vibrato = vibrato;
  p.elasticity = elasticity;
  return p;
}
}  // namespace

TweenSettings::TweenSettings()
    : UIPunch(MakePunch(0.3f, 0.2f, Pelorin::Ease::InOutSine, 8, 1.0f)),
      GameplayPunch(MakePunch(0.2f, 0.2f, Pelorin::Ease::OutQuad, 10, 1.0f)) {}

const TweenSettings& TweenSettings::Current() {
  if (const TweenSettings* loaded = Instance()) return *loaded;
  static const TweenSettings defaults;
  static bool reported = false;
  if (!reported) {
    reported = true;
    Pelorin::LogError("TweenSettings asset not found; the animations use the built-in defaults");
  }
  return defaults;
}

}  // namespace Qorra::Animations
