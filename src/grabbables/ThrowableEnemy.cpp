#include "grabbables/ThrowableEnemy.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/cable/CableShape.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/Tweens.h"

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
  for (::Qorra::Weapon* weapon : ChildrenGets<::Qorra::Weapon>()) weapon->throwForceFactor = _throwFactor;
  for (Pelorin::CableShape* shape : ChildrenGets<Pelorin::CableShape>()) shape->SetFreezeRotation(false);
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
  if (_impact) _impact->SetActive(true);
}

void ThrowableEnemy::OnPartDropped() {
  // Killed at once, whatever the state of this component; the fade is fire and forget and ends quietly
  // if the body is gone by then.
  _isKilled = true;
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
