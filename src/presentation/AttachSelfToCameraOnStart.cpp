/*
 * Hangs its entity under the scene's camera at start, or logs an error and leaves it in place when
 * there is none.
 */
#include "presentation/AttachSelfToCameraOnStart.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::AttachSelfToCameraOnStart);

namespace pelorin::game {

void AttachSelfToCameraOnStart::OnStart() {
  auto* camera = Find<engine::Camera>();
  if (!camera) {
    engine::LogError("AttachSelfToCameraOnStart " + GetName() + ": the scene has no camera to attach to");
    return;
  }
  // Parenting comes first because the local position set next is measured from the new parent.
  GetTransform().SetParent(&camera->GetTransform());
  GetTransform().SetLocalPosition(_isZeroLocalPosition ? engine::Vector3(0.0f) : swift);
}

}  // namespace pelorin::game
