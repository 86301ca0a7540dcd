#pragma once
#include "engine/assets/Reflection.h"
#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Keeps its forward axis pointed at the first camera of the scene, taken at start. Without a camera
/// (or once it is gone) it is left as it is.
class FaceToCamera : public SmartScript {
 public:
  void OnStart() override;
  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<FaceToCamera>&) {}

 private:
  engine::Ref<engine::Camera> _camera;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::FaceToCamera, "Qorra.FaceToCamera");
