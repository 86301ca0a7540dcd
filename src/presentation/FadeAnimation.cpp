#include "presentation/FadeAnimation.h"

#include "engine/core/Failure.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "presentation/AvoidChildrenFade.h"

PELORIN_REGISTER_COMPONENT(Qorra::Animations::FadeAnimation);

namespace Qorra::Animations {

using Pelorin::Color;
using Pelorin::Graphic;
using Pelorin::TweenerRef;

namespace {

TweenerRef<float> FadeGraphic(Graphic& graphic, float alpha, float seconds, bool from) {
  Graphic* g = &graphic;
  const float current = g->GetAlpha();
  auto tween = Pelorin::Tweens::Fade([g] { return g->GetColor(); }, [g](const Color& c) { g->SetColor(c); },
                                     from ? current : alpha, seconds);
  // The tween reaches the graphic through a plain pointer: the graphic's death must stop it.
  tween->SetTarget(Pelorin::Ref<Pelorin::Object>(g));
  if (from) tween->From(alpha);
  return tween;
}

}  // namespace

void FadeAnimation::CollectGraphics(const Pelorin::Entity& at, std::vector<Pelorin::Graphic*>& out) const {
  // Activity is judged below the target by the entities' own switches: a fade built while its entity
  // is being switched on (PlayOnEnable) runs before the children are marked active in the hierarchy.
  if (&at == &GetEntity() || !at.HasComponent<_3rd::Qorra_Scripts::Animations::AvoidChildrenFade>())
    at.AppendComponents(out);
  for (const Pelorin::Transform* child : at.GetTransform().Children()) {
    const Pelorin::Entity& e = child->GetEntity();
    if (e.IsActiveSelf() && !e.IsHeld() && !e.IsDestroying()) CollectGraphics(e, out);
  }
}

Pelorin::TweenRef FadeAnimation::CreateTween() {
  Pelorin::Entity& target = Target().GetEntity();
  const float alpha = CalculatedTo();
  const float seconds = CalculatedDuration();
  Pelorin::TweenRef tween;

  // The renderer stands for a sprite: it gets its own material, so only this object fades.
  if (auto* renderer = target.GetComponent<Pelorin::MeshRenderer>()) {
    Pelorin::Material* material = &renderer->GetMaterial();
    auto fade = Pelorin::Tweens::Fade([material] { return material->GetColor(); },
                                      [material](const Color& c) { material->SetColor(c); }, alpha, seconds);
    fade->SetTarget(Pelorin::Ref<Pelorin::Object>(renderer));
    tween = fade;
  }

  std::vector<Graphic*> graphics;
  CollectGraphics(target, graphics);
  if (!graphics.empty()) {
    std::vector<Pelorin::TweenRef> others;
    // The renderer's fade gives way as the animation's tween but still runs with the graphics.
    if (tween) {
      tween->SetEase(_ease);
      tween->Pause();
      others.push_back(tween);
    }
    tween = FadeGraphic(*graphics.front(), alpha, seconds, _isFrom);
    for (std::size_t i = 1; i < graphics.size(); ++i) {
      auto other = FadeGraphic(*graphics[i], alpha, seconds, _isFrom);
      other->SetEase(_ease);
      other->Pause();
      others.push_back(other);
    }
    if (!others.empty()) {
      // The animation's tween is built paused and started by the play routine; the others follow its
      // first step so a start delay holds them too. After that they are on their own.
      auto pending = std::make_shared<std::vector<Pelorin::TweenRef>>(std::move(others));
      tween->OnUpdate([pending] {
        for (const auto& t : *pending) t->Play();
        pending->clear();
      });
    }
  }
  if (!tween)
    throw Pelorin::Failure("Fade is impossible: " + target.GetName() +
                           " has neither a maskable interface graphic nor a sprite renderer");
  return tween;
}

}  // namespace Qorra::Animations
