/*
 * Runs a shake in two stages: Shake stores the profile and schedules the start, then
 * ShakeUsingProfile sets the gains and the timer that OnFrameTick counts down while it fades the
 * amplitude.
 */
#include "presentation/CameraShaker.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::CameraShaker);

namespace pelorin::game {

void CameraShaker::Shake(const ShakeProfile* profile) {
  if (!_lookedUp) {
    _lookedUp = true;
    _vcam = engine::Ref<engine::VirtualCamera>(Get<engine::VirtualCamera>());
    _cameraNoise = _vcam;
  }
  if (!profile) return;
  // The delayed call reads this copy, so the caller's profile need not outlive the delay.
  _shakeProfile = *profile;
  GetEngine().Delayed().After(
      profile->delay,
      [self = engine::Ref<CameraShaker>(this)] {
        if (self) self->ShakeUsingProfile();
      },
      engine::Clock::Scaled, engine::Ref<engine::Object>(this));
}

void CameraShaker::ShakeUsingProfile() {
  if (!_shakeProfile) return;
  const ShakeProfile& profile = *_shakeProfile;
  _shakeTimer = profile.time;
  if (!_cameraNoise) return;
  _cameraNoise->SetFrequencyGain(profile.frequency);
  // A shake that lasts no time would never be faded by the frame tick and would shake for ever.
  _cameraNoise->SetAmplitudeGain(profile.time > 0.0f ? profile.intensity : 0.0f);
}

void CameraShaker::OnFrameTick() {
  if (_shakeTimer <= 0.0f || !_shakeProfile) return;
  _shakeTimer -= GetEngine().GetTime().DeltaTime();
  // With time 2 and 0.5 left the fraction is 0.75, leaving a quarter of the intensity; the clamp
  // makes an overshooting last frame end at exactly 0.
  const float fraction = std::clamp(1.0f - _shakeTimer / _shakeProfile->time, 0.0f, 1.0f);
  if (_cameraNoise) _cameraNoise->SetAmplitudeGain(glm::mix(_shakeProfile->intensity, 0.0f, fraction));
}

}  // namespace pelorin::game
