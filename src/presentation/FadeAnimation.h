#pragma once
#include <vector>

#include "engine/ui/Graphic.h"
#include "presentation/QAnimation.h"

namespace pelorin::game {

/// Fades the alpha of its target to CalculatedTo (with `_isFrom`: from CalculatedTo back to the alpha
/// it had): the target's renderer, and every interface graphic on the target and its active
/// descendants except those on entities marked AvoidChildrenFade (the animation's own entity is never
/// skipped). The first graphic's fade is the animation's tween; the others run alongside it, on their
/// own, from the moment it first moves.
class FadeAnimation : public QAnimation {
 public:
  static void Reflect(engine::TypeBuilder<FadeAnimation>& t) { t.Base<QAnimation>(); }

 protected:
  engine::TweenRef CreateTween() override;

 private:
  /// The graphics of `at` and its switched-on descendants, minus those on marked entities.
  void CollectGraphics(const engine::Entity& at, std::vector<engine::Graphic*>& out) const;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::FadeAnimation, "Qorra.Animations.FadeAnimation");
