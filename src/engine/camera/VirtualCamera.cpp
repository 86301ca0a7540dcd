#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace pelorin::engine {

namespace {
std::uint64_t NextActivation() {
  static std::uint64_t counter = 0;
  return ++counter;
}

// Sums of incommensurate sines: smooth, never repeating within a shake, and cheap. Each axis gets
// its own phases so the shake does not run along one diagonal.
float Wobble(double t, double a, double b) {
  return static_cast<float>(0.6 * std::sin(t * a) + 0.4 * std::sin(t * b + 1.3));
}
}  // namespace

void VirtualCamera::Touch() { _activatedAt = NextActivation(); }

void VirtualCamera::SetPriority(int priority) {
  _priority = priority;
  Touch();
}

void VirtualCamera::Reflect(TypeBuilder<VirtualCamera>& t) {
  PELORIN_FIELD(t, _priority);
  PELORIN_FIELD(t, _follow);
  PELORIN_FIELD(t, _lookAt);
  PELORIN_FIELD(t, _cameraDistance);
  PELORIN_FIELD(t, _followOffset);
  PELORIN_FIELD(t, _amplitudeGain);
  PELORIN_FIELD(t, _frequencyGain);
}

void VirtualCamera::OnEnable() { Touch(); }

Ref<VirtualCamera> VirtualCamera::FindLive(Engine& engine) {
  VirtualCamera* live = nullptr;
  for (VirtualCamera* camera : engine.Finds<VirtualCamera>()) {
    if (!camera->IsActiveAndEnabled()) continue;
    if (!live || camera->_priority > live->_priority ||
        (camera->_priority == live->_priority && camera->_activatedAt > live->_activatedAt))
      live = camera;
  }
  return Ref<VirtualCamera>(live);
}

CameraPose VirtualCamera::ComputePose(double time) const {
  const Transform& own = GetTransform();
  CameraPose pose{own.GetPosition(), own.GetRotation()};
  if (const Transform* follow = _follow.Get())
    pose.position = follow->GetPosition() + _followOffset - (pose.rotation * Vector3(0, 0, 1)) * _cameraDistance;
  if (const Transform* lookAt = _lookAt.Get()) {
    const Vector3 to = lookAt->GetPosition() - pose.position;
    if (glm::length(to) > 1e-5f) {
      const Vector3 forward = glm::normalize(to);
      const Vector3 up = std::abs(forward.y) > 0.999f ? pose.rotation * Vector3(0, 0, 1) : Vector3(0, 1, 0);
      pose.rotation = glm::quatLookAtLH(forward, up);
    }
  }
  if (_amplitudeGain != 0.0f) {
    const double t = time * 2.0 * 3.14159265358979 * _frequencyGain;
    const Vector3 shake(Wobble(t, 1.0, 2.31), Wobble(t, 1.17, 2.73), Wobble(t, 0.91, 1.87));
    pose.position += pose.rotation * (shake * (_amplitudeGain * 0.1f));
  }
  return pose;
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::VirtualCamera);
