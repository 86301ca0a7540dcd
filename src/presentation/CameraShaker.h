#pragma once
#include <optional>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"
#include "presentation/ShakeProfile.h"

namespace pelorin::game {

/// Shakes the virtual camera on its entity through its noise: a shake sets the frequency gain and the
/// amplitude gain of its profile once its delay (scaled time) has passed, then the amplitude falls
/// linearly to 0 over the profile's time. A new shake replaces the profile being played.
class CameraShaker : public SmartScript {
 public:
  /// Seconds (scaled) left of the running shake; 0 or less when idle.
  float ShakeTimeLeft() const { return _shakeTimer; }
  bool IsShaking() const { return _shakeTimer > 0.0f; }

  void OnFrameTick() override;

 protected:
  /// Starts a shake of the profile after its delay; none does nothing.
  void Shake(const ShakeProfile* profile);
  /// The start of the shake, run after the profile's delay.
  void ShakeUsingProfile();

 private:
  engine::Ref<engine::VirtualCamera> _vcam;
  /// The noise lives on the virtual camera itself: its amplitude and frequency gains.
  engine::Ref<engine::VirtualCamera> _cameraNoise;
  std::optional<ShakeProfile> _shakeProfile;
  float _shakeTimer = 0.0f;
  bool _lookedUp = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::CameraShaker, "Qorra.Cameras.CameraShaker");
