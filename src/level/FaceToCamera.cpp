/*
 * Looks the camera up once at start, then turns towards its current position every frame.
 */
#include "level/FaceToCamera.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::FaceToCamera);

namespace pelorin::game {

// A camera that appears after this lookup is not picked up.
void FaceToCamera::OnStart() { _camera = engine::Ref<engine::Camera>(Find<engine::Camera>()); }

void FaceToCamera::OnFrameTick() {
  if (!_camera) return;
  GetTransform().LookAt(_camera->GetTransform().GetPosition());
}

}  // namespace pelorin::game
