#pragma once
#include "engine/assets/Reflection.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Points the virtual camera on its entity at the scene's player: its follow target, its look-at target,
/// or both. Without a camera or a player nothing changes.
class CameraPlayerAutoFollow : public SmartScript {
 public:
  void UpdateCameraTarget();

  void OnStart() override { UpdateCameraTarget(); }
  void OnValidate() override { UpdateCameraTarget(); }

  static void Reflect(engine::TypeBuilder<CameraPlayerAutoFollow>& t) {
    PELORIN_FIELD(t, _follow);
    PELORIN_FIELD(t, _lookAt);
  }

  /// Make the player the camera's follow target.
  bool _follow = false;
  /// Make the player the camera's look-at target.
  bool _lookAt = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::CameraPlayerAutoFollow, "CameraPlayerAutoFollow");
