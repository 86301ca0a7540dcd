/*
 * Slides the platform along world x when its button goes down. OnCreate subscribes Backward to the
 * button, and Backward unsubscribes before it starts the tween, so a second press does not start
 * another.
 */
#include "level/Platform3D.h"

#include "core/SettingsFacade.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Platform3D);

namespace pelorin::game {

void Platform3D::OnCreate() {
  if (!_button3D) {
    engine::LogError(kNoButton + GetEntity().GetName() + "!");
    return;
  }
  _button3D->OnDown.Add(this, &Platform3D::Backward);
}

void Platform3D::Backward() {
  if (_button3D) _button3D->OnDown.Remove(this, &Platform3D::Backward);
  const auto* settings = SettingsFacade::gameData();
  // Without game settings the tween gets a duration of 0 seconds.
  const float seconds = settings ? settings->MoveTime : 0.0f;
  const engine::Ref<engine::Transform> self(&GetTransform());
  // The tween reaches the transform through a Ref, so it can outlast it: once the Ref is empty the
  // getter yields 0 and the setter does nothing. The position is read afresh on each write, so
  // movement made elsewhere on y and z is kept.
  auto tween = engine::Tweens::To<float>([self] { return self ? self->GetPosition().x : 0.0f; },
                                         [self](const float& value) {
                                           if (!self) return;
                                           engine::Vector3 position = self->GetPosition();
                                           position.x = value;
                                           self->SetPosition(position);
                                         },
                                         -_moveDelta, seconds);
  tween->SetTarget(engine::Ref<engine::Object>(&GetTransform()));
}

}  // namespace pelorin::game
