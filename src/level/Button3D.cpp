/*
 * Counts boxes entering the trigger; the first one starts a height tween and raises the event,
 * without waiting for the movement to finish.
 */
#include "level/Button3D.h"

#include "core/SettingsFacade.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "grabbables/Box.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Button3D);

namespace pelorin::game {

void Button3D::OnTriggerEnter(engine::Collider& other) {
  if (!other.GetEntity().GetComponent<Box>()) return;
  // Tested before the increment, so a count already above zero never presses the button.
  if (_objects == 0) Down();
  ++_objects;
}

void Button3D::MoveY(float y) {
  const auto* settings = SettingsFacade::gameData();
  const float seconds = settings ? settings->MoveTime : 0.0f;
  // The tween outlives this call, so its callbacks hold a Ref and do nothing once the transform is
  // gone.
  const engine::Ref<engine::Transform> self(&GetTransform());
  auto tween = engine::Tweens::To<float>([self] { return self ? self->GetPosition().y : 0.0f; },
                                         [self](const float& value) {
                                           if (!self) return;
                                           // Read afresh on each step, so x and z changes made
                                           // meanwhile survive.
                                           engine::Vector3 position = self->GetPosition();
                                           position.y = value;
                                           self->SetPosition(position);
                                         },
                                         y, seconds);
  tween->SetTarget(engine::Ref<engine::Object>(&GetTransform()));
}

void Button3D::Down() {
  MoveY(-_moveDelta);
  OnDown.Raise();
}

void Button3D::Up() {
  MoveY(_moveDelta);
  OnUp.Raise();
}

}  // namespace pelorin::game
