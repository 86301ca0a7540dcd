#pragma once
#include "engine/assets/Reflection.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "framework/SmartScript.h"
#include "framework/UpdateType.h"

namespace pelorin::game {

/// Pulls the virtual camera on its entity back as the scene's VelocityToZoomTrackingTarget moves faster
/// (the gameplay settings' `zoomRelativeToVelocity`), and a little further while a prop is hooked.
///
/// Each update closes the share `lerpTime` of the gap to the distance for the speed, then adds
/// `_customLevelZoomOffset`; so with an offset o the distance settles o / lerpTime beyond that target.
class CameraZoomRelativeToVelocity : public SmartScript {
 public:
  /// The framing body's camera distance, world units; 0 without a virtual camera.
  float GetZoom() const;
  void SetZoom(float distance);
  /// The extra distance applied now for a hooked prop, world units.
  float ZoomOnHookProp() const { return _zoomOnHookProp; }

  /// One step of the zoom (what the chosen tick runs).
  void UpdateZoom();

  void OnStart() override;
  void OnFrameTick() override;
  void OnPhysicsTick() override;
  void OnLateFrameTick() override;

  static void Reflect(engine::TypeBuilder<CameraZoomRelativeToVelocity>& t);

  /// Which tick runs the zoom.
  UpdateType _updateType = UpdateType::FrameTick;
  /// Whether hooking a prop adds the gameplay settings' `additionalZoomOnHookProp`.
  bool _hookOnProp = false;
  /// Added to the distance after the smoothing, world units (a level's own framing).
  float _customLevelZoomOffset = 0.0f;

 private:
  void OnHookProp();
  void OnUnhookProp();

  engine::Ref<engine::VirtualCamera> _transposer;
  engine::Ref<engine::Rigidbody> _velocityTrackingTarget;
  /// World units of distance added while a prop is hooked.
  float _zoomOnHookProp = 0.0f;
  bool _reportedSettings = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::CameraZoomRelativeToVelocity, "Qorra.CameraZoomRelativeToVelocity");
