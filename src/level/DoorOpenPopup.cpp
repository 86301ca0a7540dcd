/*
 * Listens for a door's opening and answers with a timed flash: a delayed call leads to Show, which
 * reveals the label, punches the transform and queues the fade. With Opened at 0 s, the label
 * shows at 0.7 s, the fade begins at 1.2 s and ends at 1.9 s.
 */
#include "level/DoorOpenPopup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "presentation/TweenSugar.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::DoorOpenPopup);

namespace pelorin::game {

void DoorOpenPopup::OnStart() {
  // A door set in the inspector data wins; the scene is searched only when there is none.
  if (!_door) _door = engine::Ref<KillTaskDoor>(Find<KillTaskDoor>());
  if (!_door) {
    engine::LogError(kNoDoor + GetEntity().GetName() + "!");
    return;
  }
  _door->Opened.Add(this, &DoorOpenPopup::OnOpened);
}

void DoorOpenPopup::OnOpened() {
  // The delayed call can outlive this popup, so it holds a reference that it tests instead of a
  // bare `this`.
  const engine::Ref<DoorOpenPopup> self(this);
  auto call = engine::Tweens::DelayedCall(kShowDelay, [self] {
    if (self) self->Show();
  });
  call->SetTarget(engine::Ref<engine::Object>(this));
}

void DoorOpenPopup::Show() {
  if (auto* text = Get<engine::Text>()) text->SetAlpha(1.0f);
  TweenSugar::PunchUI(GetTransform());
  auto* graphic = Get<engine::Graphic>();
  if (!graphic) return;
  const engine::Ref<engine::Graphic> ref(graphic);
  // The getter and setter run later, when the graphic may be gone, so both test the reference
  // first.
  auto fade = engine::Tweens::Fade([ref] { return ref ? ref->GetColor() : engine::Color(); },
                                   [ref](const engine::Color& c) {
                                     if (ref) ref->SetColor(c);
                                   },
                                   0.0f, kFadeDuration);
  fade->SetDelay(kFadeDelay).SetTarget(engine::Ref<engine::Object>(graphic));
}

}  // namespace pelorin::game
