#include "presentation/FadeAnimation.h"

#include "engine/core/Failure.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "presentation/AvoidChildrenFade.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::FadeAnimation);

namespace pelorin::game {

using engine::Color;
using engine::Graphic;
using engine::TweenerRef;

namespace {

TweenerRef<float> FadeGraphic(Graphic& graphic, float alpha, float seconds, bool from) {
  Graphic* g = &graphic;
  const float current = g->GetAlpha();
  auto tween = engine::Tweens::Fade([g] { return g->GetColor(); }, [g](const Color& c) { g->SetColor(c); },
                                    from ? current : alpha, seconds);
  // The tween reaches the graphic through a plain pointer: the graphic's death must stop it.
  tween->SetTarget(engine::Ref<engine::Object>(g));
  if (from) tween->From(alpha);
  return tween;
}

}  // namespace

void FadeAnimation::CollectGraphics(const engine::Entity& at, std::vector<engine::Graphic*>& out) const {
  // Activity is judged below the target by the entities' own switches: a fade built while its entity
  // is being switched on (PlayOnEnable) runs before the children are marked active in the hierarchy.
  if (&at == &GetEntity() || !at.HasComponent<AvoidChildrenFade>()) at.AppendComponents(out);
  for (const engine::Transform* child : at.GetTransform().Children()) {
    const engine::Entity& e = child->GetEntity();
    if (e.IsActiveSelf() && !e.IsHeld() && !e.IsDestroying()) CollectGraphics(e, out);
  }
}

engine::TweenRef FadeAnimation::CreateTween() {
  engine::Entity& target = Target().GetEntity();
  const float alpha = CalculatedTo();
  const float seconds = CalculatedDuration();
  engine::TweenRef tween;

  // The renderer stands for a sprite: it gets its own material, so only this object fades.
  if (auto* renderer = target.GetComponent<engine::MeshRenderer>()) {
    engine::Material* material = &renderer->GetMaterial();
    auto fade = engine::Tweens::Fade([material] { return material->GetColor(); },
                                     [material](const Color& c) { material->SetColor(c); }, alpha, seconds);
    fade->SetTarget(engine::Ref<engine::Object>(renderer));
    tween = fade;
  }

  std::vector<Graphic*> graphics;
  CollectGraphics(target, graphics);
  if (!graphics.empty()) {
    std::vector<engine::TweenRef> others;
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
      auto pending = std::make_shared<std::vector<engine::TweenRef>>(std::move(others));
      tween->OnUpdate([pending] {
        for (const auto& t : *pending) t->Play();
        pending->clear();
      });
    }
  }
  if (!tween)
    throw engine::Failure("Fade is impossible: " + target.GetName() +
                          " has neither a maskable interface graphic nor a sprite renderer");
  return tween;
}

}  // namespace pelorin::game
