#include "level/Rotator.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/QMath.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Rotator);

namespace pelorin::game {

void Rotator::OnCreate() {
  _rigidbody = engine::Ref<engine::Rigidbody>(GetEntity().GetComponent<engine::Rigidbody>());
  if (_useRigidbody && !_rigidbody)
    GetEngine().GetLog().Error("Rotator on " + GetName() + " turns its rigidbody, but it has none");
  RecalculateSpeed();
  InitTorqueVector();
}

void Rotator::RecalculateSpeed() {
  const engine::FloatRange range = Speed();
  _calculatedSpeed = QMath::Random(range.min, range.max);
  if (_randomizeSign) _calculatedSpeed *= static_cast<float>(QMath::RandomSign());
}

void Rotator::InitTorqueVector() { _torqueVector = OnAxis(_axis, 1.0f); }

void Rotator::OnFrameTick() { Turn(UpdateType::FrameTick); }
void Rotator::OnPhysicsTick() { Turn(UpdateType::PhysicsTick); }
void Rotator::OnLateFrameTick() { Turn(UpdateType::LateFrameTick); }

void Rotator::Turn(UpdateType tick) {
  if (tick != _updateType) return;
  const engine::Vector3 increment = _torqueVector * _calculatedSpeed * speedFactor * GetEngine().GetTime().DeltaTime();
  engine::Transform& transform = GetTransform();
  if (_useRigidbody) {
    if (_rigidbody) _rigidbody->MoveRotation(_rigidbody->GetRotation() * engine::EulerToQuaternion(increment));
  } else if (_isLocal) {
    // Angles read back from a rotation fold over past a quarter turn about x (x runs back while y and z
    // flip), which would stop the spin there; so the angles are kept here, and read afresh only when
    // something else has turned the entity.
    const engine::Quaternion now = transform.GetRotation();
    if (!_keepsEuler || std::abs(glm::dot(now, _keptRotation)) < 1.0f - 1e-6f) _keptEuler = transform.GetEulerAngles();
    _keptEuler = glm::mod(_keptEuler + increment, engine::Vector3(360.0f));
    transform.SetEulerAngles(_keptEuler);
    _keptRotation = transform.GetRotation();
    _keepsEuler = true;
  } else {
    transform.SetRotation(transform.GetRotation() * engine::EulerToQuaternion(increment));
  }
}

}  // namespace pelorin::game
