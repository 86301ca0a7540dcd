#pragma once
#include "engine/assets/Reflection.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Once, when the level starts: after `_startDelay` seconds, tweens the camera distance of the virtual
/// camera on its entity to `_to`. A negative delay switches the animation off.
class CameraDistanceAnimation : public SmartScript {
 public:
  /// Finds the framing body, waits the delay (scaled time) and plays the tween; started by OnStart.
  engine::Routine Animate();

  void OnStart() override;

  static void Reflect(engine::TypeBuilder<CameraDistanceAnimation>& t);

  /// Seconds of scaled time before the tween; negative: never.
  float _startDelay = 0.0f;
  /// The camera distance to reach, world units.
  float _to = 10.0f;
  /// Seconds the tween lasts.
  float _duration = 1.0f;
  engine::Ease _ease = engine::Ease::Linear;

 private:
  engine::Ref<engine::VirtualCamera> _transposer;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::CameraDistanceAnimation, "CameraDistanceAnimation");
