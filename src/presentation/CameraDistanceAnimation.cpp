/*
 * Tweens a virtual camera's distance to a set value after a delay. OnStart launches Animate as a
 * routine, which finds the camera on this entity, waits, and then hands the change over to a
 * tween.
 */
#include "presentation/CameraDistanceAnimation.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/Tweens.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::CameraDistanceAnimation);

namespace pelorin::game {

void CameraDistanceAnimation::Reflect(engine::TypeBuilder<CameraDistanceAnimation>& t) {
  PELORIN_FIELD(t, _startDelay);
  PELORIN_FIELD(t, _to);
  PELORIN_FIELD(t, _duration);
  PELORIN_FIELD(t, _ease);
}

void CameraDistanceAnimation::OnStart() { engine::RoutineRunner::Run(Animate(), this); }

engine::Routine CameraDistanceAnimation::Animate() {
  _transposer = engine::Ref<engine::VirtualCamera>(Get<engine::VirtualCamera>());
  if (!_transposer) {
    engine::LogError("CameraDistanceAnimation " + GetName() + ": no virtual camera to animate");
    co_return;
  }
  // A negative delay turns the animation off; 0 still passes through the wait below.
  if (_startDelay < 0.0f) co_return;
  co_await engine::Routine::Seconds(_startDelay);
  // The camera can be destroyed during the wait, so the reference is tested again before its raw
  // pointer goes into the tween's callbacks.
  if (!_transposer) co_return;
  engine::VirtualCamera* camera = _transposer.Get();
  auto tween = engine::Tweens::To<float>([camera] { return camera->GetCameraDistance(); },
                                         [camera](const float& d) { camera->SetCameraDistance(d); }, _to, _duration);
  // The tween dies with the camera, so its setter never reaches a destroyed one.
  tween->SetEase(_ease);
  tween->SetTarget(engine::Ref<engine::Object>(camera));
}

}  // namespace pelorin::game
