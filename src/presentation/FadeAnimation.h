#pragma once
#include <vector>

#include "engine/ui/Graphic.h"
#include "presentation/QAnimation.h"

namespace Qorra::Animations {

/// Fades the alpha of its target to CalculatedTo (with `_isFrom`: from CalculatedTo back to the alpha
/// it had): the target's renderer, and every interface graphic on the target and its active
/// descendants except those on entities marked AvoidChildrenFade (the animation's own entity is never
/// skipped). The first graphic's fade is the animation's tween; the others run alongside it, on their
/// own, from the moment it first moves.
class FadeAnimation : public QAnimation {
 public:
  static void Reflect(Pelorin::TypeBuilder<FadeAnimation>& t) { t.Base<QAnimation>(); }

 protected:
  Pelorin::TweenRef CreateTween() override;

 private:
  /// The graphics of `at` and its switched-on descendants, minus those on marked entities.
  void CollectGraphics(const Pelorin::Entity& at, std::vector<Pelorin::Graphic*>& out) const;
};

}  // namespace Qorra::Animations
