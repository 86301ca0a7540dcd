#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"

namespace Qorra {

/// Fades the level out when it is left: switches the overlay on once the scene starts loading, after the
/// loader's first delay in real time.
class SceneTransitionAnimations : public Utilities::SmartScript {
 public:
  void OnStart() override;
  void FadeOut();

  static void Reflect(Pelorin::TypeBuilder<SceneTransitionAnimations>& t) {
    t.Field("_fadeOut", &SceneTransitionAnimations::_fadeOut);
  }

  /// The fade-out overlay, off while the level runs. Set in the scene.
  Pelorin::Ref<Pelorin::Entity> _fadeOut;
};

}  // namespace Qorra
