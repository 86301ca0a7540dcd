/*
 * Turns a virtual camera's settings into a pose and picks which camera is live. Enabling a camera
 * or setting its priority stamps it from one shared counter, and FindLive breaks priority ties by
 * that stamp. ComputePose places the camera, then aims it, then shakes it; each step uses the
 * rotation left by the one before.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace pelorin::engine {

namespace {
std::uint64_t NextActivation() {
  static std::uint64_t counter = 0;
  return ++counter;
}

// Each axis reads its own stretch of the noise, far enough apart that the shake does not run along one
// diagonal, and off the lattice so the three are never zero together.
constexpr double kAxisOffsets[3] = {0.37, 85.71, 171.13};
}  // namespace

void VirtualCamera::Touch() { _activatedAt = NextActivation(); }

// Setting the same priority again still renews the stamp, so it wins ties; writing _priority
// directly does not.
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
  PELORIN_FIELD(t, _noiseAmplitude);
  PELORIN_FIELD(t, _noiseSeed);
}

void VirtualCamera::OnEnable() { Touch(); }

// Loading writes _noiseSeed without going through SetNoiseSeed, so the gradients are rebuilt here
// if the seeds differ.
void VirtualCamera::OnValidate() {
  if (_noise.GetSeed() != _noiseSeed) _noise = PerlinNoise(_noiseSeed);
}

void VirtualCamera::SetNoiseSeed(std::uint32_t seed) {
  _noiseSeed = seed;
  _noise = PerlinNoise(seed);
}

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

void VirtualCamera::SetFollow(Transform* target) {
  if (!target)
    if (const Transform* follow = _follow.Get()) {
      Transform& own = GetTransform();
      // Must run before _follow is replaced. With the target at (0, 2, 0), no offset, identity
      // rotation and distance 10, the entity lands at (0, 2, -10).
      own.SetPosition(follow->GetPosition() + _followOffset - (own.GetRotation() * Vector3(0, 0, 1)) * _cameraDistance);
    }
  _follow = Ref<Transform>(target);
}

CameraPose VirtualCamera::ComputePose(double noiseTime) const {
  const Transform& own = GetTransform();
  CameraPose pose{own.GetPosition(), own.GetRotation()};
  if (const Transform* follow = _follow.Get())
    pose.position = follow->GetPosition() + _followOffset - (pose.rotation * Vector3(0, 0, 1)) * _cameraDistance;
  if (const Transform* lookAt = _lookAt.Get()) {
    const Vector3 to = lookAt->GetPosition() - pose.position;
    // A target at the camera's own position gives no direction to normalize, so the rotation
    // stays.
    if (glm::length(to) > 1e-5f) {
      const Vector3 forward = glm::normalize(to);
      // Looking almost straight up or down, world up is nearly parallel to forward and cannot fix
      // the roll.
      const Vector3 up = std::abs(forward.y) > 0.999f ? pose.rotation * Vector3(0, 0, 1) : Vector3(0, 1, 0);
      pose.rotation = glm::quatLookAtLH(forward, up);
    }
  }
  if (_amplitudeGain != 0.0f) {
    const float gain = _amplitudeGain * _noiseAmplitude;
    // The frequency gain is 1 because AdvanceNoise has already scaled the time.
    const Vector3 shake(_noise.Sample(noiseTime + kAxisOffsets[0], gain, 1.0f),
                        _noise.Sample(noiseTime + kAxisOffsets[1], gain, 1.0f),
                        _noise.Sample(noiseTime + kAxisOffsets[2], gain, 1.0f));
    pose.position += pose.rotation * shake;
  }
  return pose;
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::VirtualCamera);
