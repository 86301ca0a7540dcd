/*
 * Tweens a list of graphics between their remembered colours and a target look. OnValidate fills
 * an empty list, OnCreate records one colour per graphic, and Positive and Negative then pair the
 * two lists by index. Both directions start from the graphic's current colour, so one can follow
 * the other midway.
 */
#include "ui/ColorUIAnim.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::ColorUIAnim);

namespace pelorin::game {

namespace {
engine::Color Sum(const engine::Color& a, const engine::Color& b) {
  // Channels are added without clamping: 0.5 plus 0.7 gives 1.2.
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
}  // namespace

void ColorUIAnim::OnValidate() {
  if (targetGraphics.empty()) targetGraphics = HierarchyOf<engine::Graphic>(GetEntity());
}

void ColorUIAnim::OnCreate() {
  // The colours are a reflected field and may arrive filled; clearing keeps the entries aligned
  // with targetGraphics.
  originalColors.clear();
  // A missing graphic keeps its slot, so entry i still belongs to graphic i.
  for (const engine::Ref<engine::Graphic>& graphic : targetGraphics)
    originalColors.push_back(graphic ? graphic->GetColor() : engine::Color{});
}

void ColorUIAnim::Positive() {
  // The shorter length bounds the loop, so a graphic added after creation, with no recorded
  // colour, is skipped.
  const std::size_t count = std::min(targetGraphics.size(), originalColors.size());
  for (std::size_t i = 0; i < count; ++i) {
    engine::Graphic* graphic = targetGraphics[i].Get();
    if (!graphic) continue;
    const engine::Color& original = originalColors[i];
    // The sum uses the recorded alpha, not the current one, so repeated calls don't build up: 0.2
    // with to.a 0.7 aims at 0.9 each time.
    if (isAlphaOnly) FadeTo(*graphic, isRelative ? original.a + to.a : to.a);
    else TweenTo(*graphic, isRelative ? Sum(original, to) : to);
  }
}

void ColorUIAnim::Negative() {
  const std::size_t count = std::min(targetGraphics.size(), originalColors.size());
  for (std::size_t i = 0; i < count; ++i) {
    engine::Graphic* graphic = targetGraphics[i].Get();
    if (!graphic) continue;
    // Only alpha is restored in this mode, so a colour change made elsewhere survives.
    if (isAlphaOnly) FadeTo(*graphic, originalColors[i].a);
    else TweenTo(*graphic, originalColors[i]);
  }
}

void ColorUIAnim::TweenTo(engine::Graphic& graphic, const engine::Color& color) {
  const engine::Ref<engine::Graphic> target(&graphic);
  // The getter returns clear black once the graphic has gone, which gives the tween a value to
  // read without touching a dead object.
  engine::Tweens::ColorTo([target] { return target ? target->GetColor() : engine::Color(0, 0, 0, 0); },
                          [target](const engine::Color& c) {
                            if (target) target->SetColor(c);
                          },
                          color, duration)
      ->SetTarget(engine::Ref<engine::Object>(&graphic));
}

void ColorUIAnim::FadeTo(engine::Graphic& graphic, float alpha) {
  const engine::Ref<engine::Graphic> target(&graphic);
  engine::Tweens::Fade([target] { return target ? target->GetColor() : engine::Color(0, 0, 0, 0); },
                       [target](const engine::Color& c) {
                         if (target) target->SetColor(c);
                       },
                       alpha, duration)
      ->SetTarget(engine::Ref<engine::Object>(&graphic));
}

}  // namespace pelorin::game
