/*
 * Looks up the camera on its own entity once at start and turns its depth texture on; without a
 * camera it logs an error and does nothing more.
 */
#include "presentation/DepthTexture.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::DepthTexture);

namespace pelorin::game {

void DepthTexture::OnStart() {
  cam = engine::Ref<engine::Camera>(Get<engine::Camera>());
  if (!cam) {
    engine::LogError("DepthTexture " + GetName() + ": no camera on its entity");
    return;
  }
  cam->SetDepthTextureMode(engine::DepthTextureMode::Depth);
}

}  // namespace pelorin::game
