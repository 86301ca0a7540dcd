/*
 * Supplies the shared tween presets, from the loaded asset or from values built in here.
 */
#include "presentation/TweenSettings.h"

#include "engine/assets/DataAssetRegistry.h"

PELORIN_REGISTER_DATA_ASSET(pelorin::game::TweenSettings);

namespace pelorin::game {

namespace {
PunchData MakePunch(float duration, float amplitude, engine::Ease ease, std::int32_t vibrato, float elasticity) {
  PunchData p;
  p.duration = duration;
  p.amplitude = amplitude;
  p.ease = ease;
  p.vibrato = vibrato;
  p.elasticity = elasticity;
  return p;
}
}  // namespace

// Only the punches get values here; both shakes keep their member defaults, with duration,
// amplitude and vibrato 0.
TweenSettings::TweenSettings()
    : UIPunch(MakePunch(0.3f, 0.2f, engine::Ease::InOutSine, 8, 1.0f)),
      GameplayPunch(MakePunch(0.2f, 0.2f, engine::Ease::OutQuad, 10, 1.0f)) {}

const TweenSettings& TweenSettings::Current() {
  // The instance is asked for on every call, so an asset loaded later replaces the defaults.
  if (const TweenSettings* loaded = Instance()) return *loaded;
  // Instance() has said what is wrong with the file, once.
  static const TweenSettings defaults;
  return defaults;
}

}  // namespace pelorin::game
