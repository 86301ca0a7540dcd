/*
 * Steers the camera distance from the speed of a tracked rigidbody. OnStart looks up the camera
 * and the body and, if asked to, subscribes to the prop events; the tick chosen by _updateType
 * then runs UpdateZoom. The event handlers only change _zoomOnHookProp, which the next step adds
 * to its target, so hooking and unhooking ease in and out through the same smoothing.
 */
#include "presentation/CameraZoomRelativeToVelocity.h"

#include <algorithm>

#include "core/GameStateMachine.h"
#include "core/HookProp.h"
#include "core/SettingsFacade.h"
#include "core/UnhookProp.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "framework/CommonLazyFacade.h"
#include "framework/GameplaySugar.h"
#include "presentation/VelocityToZoomTrackingTarget.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::CameraZoomRelativeToVelocity);

namespace pelorin::game {

void CameraZoomRelativeToVelocity::Reflect(engine::TypeBuilder<CameraZoomRelativeToVelocity>& t) {
  PELORIN_FIELD(t, _updateType);
  PELORIN_FIELD(t, _hookOnProp);
  PELORIN_FIELD(t, _customLevelZoomOffset);
}

float CameraZoomRelativeToVelocity::GetZoom() const { return _transposer ? _transposer->GetCameraDistance() : 0.0f; }

void CameraZoomRelativeToVelocity::SetZoom(float distance) {
  if (_transposer) _transposer->SetCameraDistance(distance);
}

void CameraZoomRelativeToVelocity::OnStart() {
  _transposer = engine::Ref<engine::VirtualCamera>(Get<engine::VirtualCamera>());
  // A missing camera or body is only logged here, because UpdateZoom checks both references on
  // each step and leaves the distance alone.
  if (!_transposer) engine::LogError("CameraZoomRelativeToVelocity " + GetName() + ": no virtual camera to zoom");
  if (auto* target = Find<VelocityToZoomTrackingTarget>())
    _velocityTrackingTarget = engine::Ref<engine::Rigidbody>(target->Get<engine::Rigidbody>());
  if (!_velocityTrackingTarget)
    engine::LogError("CameraZoomRelativeToVelocity " + GetName() +
                     ": the scene has no VelocityToZoomTrackingTarget with a rigidbody; the zoom stays still");

  // Read once at start: turning the flag on later subscribes nothing, and the extra distance stays
  // 0.
  if (!_hookOnProp) return;
  GameStateMachine* machine = CommonLazyFacade::_stateMachine();
  if (!machine) return;
  const engine::Ref<engine::Entity> owner(&GetEntity());
  const engine::Ref<engine::Object> self(this);
  machine->On<HookProp>([this] { OnHookProp(); }, owner, self);
  machine->On<UnhookProp>([this] { OnUnhookProp(); }, owner, self);
}

void CameraZoomRelativeToVelocity::OnHookProp() {
  engine::LogInfo("HookProp");
  // The value is taken at the moment of the hook; without settings the previous extra distance
  // stays.
  if (const GameplaySettings* settings = SettingsFacade::gameData())
    _zoomOnHookProp = settings->additionalZoomOnHookProp;
}

void CameraZoomRelativeToVelocity::OnUnhookProp() {
  // Not cancelled by a new hook within the second: the thrown prop's flight is what stays framed.
  GameplaySugar::AfterCall(1.0f, [self = engine::Ref<CameraZoomRelativeToVelocity>(this)] {
    // The component may be gone when the second is over, hence the checked Ref instead of a bare
    // this.
    if (self) self->_zoomOnHookProp = 0.0f;
  });
}

void CameraZoomRelativeToVelocity::OnFrameTick() {
  if (_updateType == UpdateType::FrameTick) UpdateZoom();
}

void CameraZoomRelativeToVelocity::OnPhysicsTick() {
  if (_updateType == UpdateType::PhysicsTick) UpdateZoom();
}

void CameraZoomRelativeToVelocity::OnLateFrameTick() {
  if (_updateType == UpdateType::LateFrameTick) UpdateZoom();
}

void CameraZoomRelativeToVelocity::UpdateZoom() {
  if (!_transposer || !_velocityTrackingTarget) return;
  const GameplaySettings* settings = SettingsFacade::gameData();
  if (!settings) return;
  const CameraZoomData& data = settings->zoomRelativeToVelocity;

  // This is a share of the gap closed per update, not seconds, so the pace of the zoom follows the
  // rate of the chosen tick.
  float fraction = data.lerpTime;
  // Written as a negated range test so that NaN, which fails both comparisons, is caught too.
  if (!(fraction > 0.0f && fraction <= 1.0f)) {
    // Outside (0, 1] the distance would never move, creep by the offset every update, or swing ever
    // wider; jumping straight to the target is the nearest thing that settles.
    if (!_reportedSettings)
      engine::LogError("CameraZoomRelativeToVelocity: zoomRelativeToVelocity.lerpTime must lie in (0, 1]; using 1");
    _reportedSettings = true;
    fraction = 1.0f;
  }

  const float low = std::min(data.velocityRange.x, data.velocityRange.y);
  const float high = std::max(data.velocityRange.x, data.velocityRange.y);
  const float speed = std::clamp(glm::length(_velocityTrackingTarget->GetVelocity()), low, high);
  // The range may run either way: with velocityRange (10, 0) a speed of 2.5 gives -7.5 / -10 =
  // 0.75. Equal ends would divide by zero, so they give 0 and the first camera distance.
  float t = high > low ? (speed - data.velocityRange.x) / (data.velocityRange.y - data.velocityRange.x) : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  const float target = glm::mix(data.cameraDistanceRange.x, data.cameraDistanceRange.y, t);
  // From distance 10 with target 14, hook extra 2 and fraction 0.25 this gives 11.5; a level
  // offset of 1 makes it 12.5, which is what GetZoom returns on the next step.
  const float smoothed = glm::mix(GetZoom(), target + _zoomOnHookProp, fraction);
  SetZoom(smoothed + _customLevelZoomOffset);
}

}  // namespace pelorin::game
