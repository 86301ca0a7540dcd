#include "presentation/FXCameraHub.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Failure.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::FXCameraHub);

namespace pelorin::game {

void FXCameraHub::OnEnable() { Collect(); }

void FXCameraHub::Collect() {
  _cameras.clear();
  for (FXCamera* camera : Finds<FXCamera>()) _cameras.emplace_back(camera);
}

FXCamera* FXCameraHub::CameraFor(const FXRenderTextureTypeRef& type) const {
  for (const engine::Ref<FXCamera>& camera : _cameras)
    if (camera && camera->HasType(type)) return camera.Get();
  return nullptr;
}

engine::Routine FXCameraHub::PlayFX(const FXRenderTextureTypeRef& type) {
  FXCamera* camera = CameraFor(type);
  if (!camera) {
    // Cameras that came alive after the hub (later in the same file, or spawned since) are found now.
    Collect();
    camera = CameraFor(type);
  }
  if (!camera) throw engine::Failure(kNoCamera + type.name);
  return camera->PlayFX(type);
}

}  // namespace pelorin::game
