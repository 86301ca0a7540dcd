#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Fades the level out when it is left: switches the overlay on once the scene starts loading, after the
/// loader's first delay in real time.
class SceneTransitionAnimations : public SmartScript {
 public:
  void OnStart() override;
  void FadeOut();

  static void Reflect(engine::TypeBuilder<SceneTransitionAnimations>& t) { PELORIN_FIELD(t, _fadeOut); }

  /// The fade-out overlay, off while the level runs. Set in the scene.
  engine::Ref<engine::Entity> _fadeOut;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::SceneTransitionAnimations, "Qorra.SceneTransitionAnimations");
