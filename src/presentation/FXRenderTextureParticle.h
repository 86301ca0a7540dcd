#pragma once
#include "engine/assets/Reflection.h"
#include "framework/SmartScript.h"
#include "presentation/FXRenderTextureType.h"

namespace pelorin::game {

/// A particle effect under an effect camera, played as one kind of screen effect. Each time its entity
/// is switched on, the particle systems on it and below it start over.
class FXRenderTextureParticle : public SmartScript {
 public:
  void OnEnable() override;

  static void Reflect(engine::TypeBuilder<FXRenderTextureParticle>& t) { PELORIN_FIELD(t, type); }

  FXRenderTextureTypeRef type;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::FXRenderTextureParticle, "FXRenderTextureParticle");
