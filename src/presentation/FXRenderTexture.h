#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Texture.h"
#include "framework/SmartScript.h"
#include "presentation/FXRenderTextureType.h"

namespace pelorin::game {

/// The interface image (a raw image on the same entity) that shows one kind of screen effect.
class FXRenderTexture : public SmartScript {
 public:
  /// Shows the effect camera's render texture on the raw image of this entity.
  void SetRenderTexture(engine::TexturePtr texture);

  static void Reflect(engine::TypeBuilder<FXRenderTexture>& t) { PELORIN_FIELD(t, type); }

  FXRenderTextureTypeRef type;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::FXRenderTexture, "FXRenderTexture");
