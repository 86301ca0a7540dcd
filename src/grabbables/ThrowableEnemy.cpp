#include "grabbables/ThrowableEnemy.h"

#include "core/SettingsFacade.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/cable/CableShape.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/Tweens.h"
#include "framework/GameplaySugar.h"

PELORIN_REGISTER_COMPONENT(Qorra::Qorra::ThrowableEnemy);

namespace Qorra::Qorra {

namespace {
Pelorin::Vector3 RandomVector(const Pelorin::FloatRange& range) {
  Pelorin::Random& random = Pelorin::Random::Global();
  const float x = random.Range(range.min, range.max);
  const float y = random.Range(range.min, range.max);
  const float z = random.Range(range.min, range.max);
  return {x, y, z};
}
// The T on an entity and on its descendants that are switched on themselves. Validation runs while a
// loaded body is still held, when nothing of it is active in the hierarchy yet, so the scene's
// active-only lookups would find nothing there.
template <class T>
void AppendSwitchedOn(Pelorin::Entity& e, std::vector<T*>& out) {
  if (!e.IsActiveSelf()) return;
  e.AppendComponents(out);
  for (Pelorin::Transform* child : e.GetTransform().Children()) AppendSwitchedOn(child->GetEntity(), out);
}

}  // namespace

void ThrowableEnemy::Reflect(Pelorin::TypeBuilder<ThrowableEnemy>& t) {
  t.Field("_throwFactor", &ThrowableEnemy::_throwFactor);
  t.Field("_impact", &ThrowableEnemy::_impact);
  t.Field("_randomForcesAmplitude", &ThrowableEnemy::_randomForcesAmplitude);
  t.Field("_delayBetweensShakes", &ThrowableEnemy::_delayBetweensShakes);
  t.Field("_randomTorqueAmplitude", &ThrowableEnemy::_randomTorqueAmplitude);
  t.Field("_animateColorsDelay", &ThrowableEnemy::_animateColorsDelay);
  t.Field("_deathMaterial", &ThrowableEnemy::_deathMaterial);
  t.Field("_deathColorDuration", &ThrowableEnemy::_deathColorDuration);
  t.Method("OnTake", &ThrowableEnemy::OnTake);
}

void ThrowableEnemy::OnValidate() {
  std::vector<::Qorra::Weapon*> weapons;
  AppendSwitchedOn(GetEntity(), weapons);
  for (::Qorra::Weapon* weapon : weapons) weapon->throwForceFactor = _throwFactor;
  std::vector<Pelorin::CableShape*> shapes;
  AppendSwitchedOn(GetEntity(), shapes);
  for (Pelorin::CableShape* shape : shapes) shape->SetFreezeRotation(false);
}

void ThrowableEnemy::OnEnable() {
  _rbs.clear();
  for (Pelorin::Rigidbody* body : ChildrenGets<Pelorin::Rigidbody>()) _rbs.emplace_back(body);
  _weapons.clear();
  for (::Qorra::Weapon* weapon : ChildrenGets<::Qorra::Weapon>()) _weapons.emplace_back(weapon);

  // Listeners stay across a disable, so enabling again adds a second set; both sets do the same.
  for (const auto& weapon : _weapons) {
    weapon->OnTake.Add(this, &ThrowableEnemy::OnTake);
    weapon->OnDrop.Add(this, &ThrowableEnemy::OnPartDropped);
  }
  Pelorin::RoutineRunner::Run(Shaking(Pelorin::Ref<ThrowableEnemy>(this)), this);
}

Pelorin::Routine ThrowableEnemy::Shaking(Pelorin::Ref<ThrowableEnemy> self) {
  while (self && self->IsActiveAndEnabled()) {
    const Pelorin::FloatRange delay = self->_delayBetweensShakes;
    co_await Pelorin::Routine::Seconds(Pelorin::Random::Global().Range(delay.min, delay.max));
    if (!self) co_return;
    for (const auto& body : self->_rbs) {
      if (!body) continue;
      // Draw the force before the torque: six independent draws a body, in that order.
      const Pelorin::Vector3 force = RandomVector(self->_randomForcesAmplitude);
      const Pelorin::Vector3 torque = RandomVector(self->_randomTorqueAmplitude);
      // A kinematic part ignores pushes, so the twitching shows only once the body has gone limp.
      body->AddForce(force);
      body->AddTorque(torque);
    }
  }
}

void ThrowableEnemy::OnTake() {
  for (const auto& body : _rbs)
    if (body) body->SetKinematic(false);
  // The grabbed limb leaves the hook-target layer by itself; the rest of the body hangs from it at the
  // hand and must not collide with the agent either.
  if (const auto* settings = Utilities::SettingsFacade::gameData()) SetPartsLayer(settings->TempLayerID);
  if (_impact) _impact->SetActive(true);
}

void ThrowableEnemy::SetPartsLayer(int layer) {
  for (const auto& body : _rbs)
    if (body) Utilities::GameplaySugar::SetLayerRecursively(&body->GetEntity(), layer);
}

void ThrowableEnemy::OnPartDropped() {
  // Killed at once, whatever the state of this component; the fade is fire and forget and ends quietly
  // if the body is gone by then.
  _isKilled = true;
  // The throw is over: the whole body can be hit and hooked again, as the thrown limb can.
  if (const auto* settings = Utilities::SettingsFacade::gameData()) SetPartsLayer(settings->HookTargetLayerID);
  Pelorin::RoutineRunner::Run(ColorToGray(Pelorin::Ref<ThrowableEnemy>(this)));
}

Pelorin::Routine ThrowableEnemy::ColorToGray(Pelorin::Ref<ThrowableEnemy> self) {
  self->_isKilled = true;
  co_await Pelorin::Routine::Seconds(self->_animateColorsDelay);
  if (!self) co_return;
  for (Pelorin::MeshRenderer* renderer : self->ChildrenGets<Pelorin::MeshRenderer>()) {
    Pelorin::Ref<Pelorin::MeshRenderer> ref(renderer);
    auto tween = Pelorin::Tweens::ColorTo(
        [ref] { return ref ? ref->GetMaterial().GetColor() : Pelorin::Color(); },
        [ref](const Pelorin::Color& c) {
          if (ref) ref->GetMaterial().SetColor(c);
        },
        self->_deathMaterial, self->_deathColorDuration);
    tween->SetTarget(Pelorin::Ref<Pelorin::Object>(renderer));
  }
}

}  // namespace Qorra::Qorra
