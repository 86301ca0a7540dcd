/*
 * Tweens the corner radius of several images between `to` and a radius captured at creation.
 * OnCreate reads the first target, so the list has to be filled before it runs.
 */
#include "ui/RoundnessUIAnim.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Failure.h"
#include "engine/tween/Tweens.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::RoundnessUIAnim);

namespace pelorin::game {

void RoundnessUIAnim::OnValidate() {
  if (targets.empty()) targets = HierarchyOf<engine::Image>(GetEntity());
}

void RoundnessUIAnim::OnCreate() {
  // Only the first target must exist; Animate skips later empty ones.
  if (targets.empty() || !targets.front()) throw engine::Failure(kNoTargets);
  const engine::Vector4 radii = targets.front()->GetCornerRadii();
  originalRadius = {radii.x, radii.y, radii.z, radii.w};
}

void RoundnessUIAnim::Positive() { Animate(to); }

void RoundnessUIAnim::Negative() { Animate(originalRadius[0]); }

void RoundnessUIAnim::Animate(float endValue) {
  for (const engine::Ref<engine::Image>& image : targets) {
    if (!image) continue;
    const engine::Ref<engine::Image> target = image;
    // Only the top-left radius is read: corners of 4, 8, 8, 4 tweened to 12 start from 4 all
    // round, so the 8s drop first.
    engine::Tweens::To<float>([target] { return target ? target->GetCornerRadii().x : 0.0f; },
                              [target](const float& radius) {
                                if (target) target->SetCornerRadius(radius);
                              },
                              endValue, duration)
        ->SetTarget(engine::Ref<engine::Object>(image.Get()));
  }
}

}  // namespace pelorin::game
