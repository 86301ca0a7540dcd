#pragma once
#include "engine/assets/AssetRef.h"
#include "engine/assets/Reflection.h"

namespace pelorin::game {

/// A kind of screen effect. Pieces of one effect (the particles under an effect camera, the interface
/// image that shows them) name the same type asset; an asset's identity is its name.
class FXRenderTextureType {
 public:
  /// Seconds (scaled) an effect stays visible after its latest start.
  float lifetime = 1.0f;

  static void Reflect(engine::TypeBuilder<FXRenderTextureType>& t) { PELORIN_FIELD(t, lifetime); }
};

using FXRenderTextureTypeRef = engine::AssetRef<FXRenderTextureType>;

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::FXRenderTextureType, "FXRenderTextureType");
