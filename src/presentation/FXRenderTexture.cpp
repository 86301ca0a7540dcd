/*
 * Passes the effect camera's texture on to the raw image of its own entity, looked up on each
 * call; without one it only logs an error.
 */
#include "presentation/FXRenderTexture.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/RawImage.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::FXRenderTexture);

namespace pelorin::game {

void FXRenderTexture::SetRenderTexture(engine::TexturePtr texture) {
  if (auto* image = GetEntity().GetComponent<engine::RawImage>()) image->SetTexture(std::move(texture));
  else engine::LogError("FXRenderTexture " + GetName() + ": no raw image to show the effect on");
}

}  // namespace pelorin::game
