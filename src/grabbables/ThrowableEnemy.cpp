#include "grabbables/ThrowableEnemy.h"

#include "core/SettingsFacade.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/cable/CableShape.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/Tweens.h"
#include "framework/GameplaySugar.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::ThrowableEnemy);

namespace pelorin::game {

namespace {
engine::Vector3 RandomVector(const engine::FloatRange& range) {
  engine::Random& random = engine::Random::Global();
  const float x = random.Range(range.min, range.max);
  const float y = random.Range(range.min, range.max);
  const float z = random.Range(range.min, range.max);
  return {x, y, z};
}
// The T on an entity and on its descendants that are switched on themselves. Validation runs while a
// loaded body is still held, when nothing of it is active in the hierarchy yet, so the scene's
// active-only lookups would find nothing there.
template <class T>
void AppendSwitchedOn(engine::Entity& e, std::vector<T*>& out) {
  if (!e.IsActiveSelf()) return;
  e.AppendComponents(out);
  for (engine::Transform* child : e.GetTransform().Children()) AppendSwitchedOn(child->GetEntity(), out);
}

}  // namespace

void ThrowableEnemy::Reflect(engine::TypeBuilder<ThrowableEnemy>& t) {
  PELORIN_FIELD(t, _throwFactor);
  PELORIN_FIELD(t, _impact);
  PELORIN_FIELD(t, _randomForcesAmplitude);
  PELORIN_FIELD(t, _delayBetweensShakes);
  PELORIN_FIELD(t, _randomTorqueAmplitude);
  PELORIN_FIELD(t, _animateColorsDelay);
  PELORIN_FIELD(t, _deathMaterial);
  PELORIN_FIELD(t, _deathColorDuration);
  t.Method("OnTake", &ThrowableEnemy::OnTake);
}

void ThrowableEnemy::OnValidate() {
  std::vector<Weapon*> weapons;
  AppendSwitchedOn(GetEntity(), weapons);
  for (Weapon* weapon : weapons) weapon->throwForceFactor = _throwFactor;
  std::vector<engine::CableShape*> shapes;
  AppendSwitchedOn(GetEntity(), shapes);
  for (engine::CableShape* shape : shapes) shape->SetFreezeRotation(false);
}

void ThrowableEnemy::OnEnable() {
  _rbs.clear();
  for (engine::Rigidbody* body : ChildrenGets<engine::Rigidbody>()) _rbs.emplace_back(body);
  _weapons.clear();
  for (Weapon* weapon : ChildrenGets<Weapon>()) _weapons.emplace_back(weapon);

  // Listeners stay across a disable, so enabling again adds a second set; both sets do the same.
  for (const auto& weapon : _weapons) {
    weapon->OnTake.Add(this, &ThrowableEnemy::OnTake);
    weapon->OnDrop.Add(this, &ThrowableEnemy::OnPartDropped);
  }
  engine::RoutineRunner::Run(Shaking(engine::Ref<ThrowableEnemy>(this)), this);
}

engine::Routine ThrowableEnemy::Shaking(engine::Ref<ThrowableEnemy> self) {
  while (self && self->IsActiveAndEnabled()) {
    const engine::FloatRange delay = self->_delayBetweensShakes;
    co_await engine::Routine::Seconds(engine::Random::Global().Range(delay.min, delay.max));
    if (!self) co_return;
    for (const auto& body : self->_rbs) {
      if (!body) continue;
      // Draw the force before the torque: six independent draws a body, in that order.
      const engine::Vector3 force = RandomVector(self->_randomForcesAmplitude);
      const engine::Vector3 torque = RandomVector(self->_randomTorqueAmplitude);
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
  if (const auto* settings = SettingsFacade::gameData()) SetPartsLayer(settings->TempLayerID);
  if (_impact) _impact->SetActive(true);
}

void ThrowableEnemy::SetPartsLayer(int layer) {
  for (const auto& body : _rbs)
    if (body) GameplaySugar::SetLayerRecursively(&body->GetEntity(), layer);
}

void ThrowableEnemy::OnPartDropped() {
  // Killed at once, whatever the state of this component; the fade is fire and forget and ends quietly
  // if the body is gone by then.
  _isKilled = true;
  // The throw is over: the whole body can be hit and hooked again, as the thrown limb can.
  if (const auto* settings = SettingsFacade::gameData()) SetPartsLayer(settings->HookTargetLayerID);
  engine::RoutineRunner::Run(ColorToGray(engine::Ref<ThrowableEnemy>(this)));
}

engine::Routine ThrowableEnemy::ColorToGray(engine::Ref<ThrowableEnemy> self) {
  self->_isKilled = true;
  co_await engine::Routine::Seconds(self->_animateColorsDelay);
  if (!self) co_return;
  for (engine::MeshRenderer* renderer : self->ChildrenGets<engine::MeshRenderer>()) {
    engine::Ref<engine::MeshRenderer> ref(renderer);
    auto tween = engine::Tweens::ColorTo([ref] { return ref ? ref->GetMaterial().GetColor() : engine::Color(); },
                                         [ref](const engine::Color& c) {
                                           if (ref) ref->GetMaterial().SetColor(c);
                                         },
                                         self->_deathMaterial, self->_deathColorDuration);
    tween->SetTarget(engine::Ref<engine::Object>(renderer));
  }
}

}  // namespace pelorin::game
