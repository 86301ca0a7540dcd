/*
 * Waits out the start of the lifetime in a routine, then tweens the graphic's alpha to 0 over what
 * remains. With a lifetime of 3 s and a fade start of 0.5 s the fade takes 2.5 s.
 */
#include "level/FadeoutLifetimer.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::FadeoutLifetimer);

namespace pelorin::game {

void FadeoutLifetimer::OnStart() {
  // An immortal lifetimer has no end to fade towards, so no routine is started.
  if (IsMortal()) engine::RoutineRunner::Run(FadeOut(), this);
}

engine::Routine FadeoutLifetimer::FadeOut() {
  co_await engine::Routine::Seconds(startFadeoutTime);
  // Looked up after the wait, so a graphic added or removed in the meantime is taken into account.
  engine::Graphic* graphic = GetEntity().GetComponent<engine::Graphic>();
  if (!graphic) co_return;
  // A lifetime shorter than the wait leaves no time to fade: the graphic goes clear at once.
  const float duration = std::max(CalculatedLifetime() - startFadeoutTime, 0.0f);
  // The tween runs on after this routine has ended and may outlast the graphic, so its callbacks
  // hold a reference they can test.
  const engine::Ref<engine::Graphic> target(graphic);
  engine::Tweens::Fade([target] { return target ? target->GetColor() : engine::Color(0.0f, 0.0f, 0.0f, 0.0f); },
                       [target](const engine::Color& color) {
                         if (target) target->SetColor(color);
                       },
                       0.0f, duration)
      ->SetTarget(engine::Ref<engine::Object>(graphic));
}

}  // namespace pelorin::game
