#pragma once
#include <cstdint>

#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace pelorin::engine {

/// Where a virtual camera wants the real camera to be.
struct CameraPose {
  Vector3 position{0.0f};
  Quaternion rotation = IdentityRotation();
};

/// A camera placement the camera brain can blend to. Of the active ones, the one with the highest
/// priority is live; among equals, the one that became active or was re-prioritised last.
///
/// Framing: with a follow target the camera sits `_cameraDistance` units behind the target (plus
/// `_followOffset`) along its own forward, so a virtual camera turned to look along +x frames the
/// y-z play plane side-on; without one it stays where its entity is. With a look-at target it turns
/// to face it, otherwise it keeps its entity's rotation. Noise shakes the position.
class VirtualCamera : public Behaviour {
 public:
  int GetPriority() const { return _priority; }
  void SetPriority(int priority);

  /// The live virtual camera of the loaded scenes, or an empty Ref when none is active.
  static Ref<VirtualCamera> FindLive(Engine& engine);

  const Ref<Transform>& GetFollow() const { return _follow; }
  void SetFollow(Transform* target) { _follow = Ref<Transform>(target); }
  const Ref<Transform>& GetLookAt() const { return _lookAt; }
  void SetLookAt(Transform* target) { _lookAt = Ref<Transform>(target); }
  float GetCameraDistance() const { return _cameraDistance; }
  void SetCameraDistance(float distance) { _cameraDistance = distance; }
  float GetAmplitudeGain() const { return _amplitudeGain; }
  void SetAmplitudeGain(float gain) { _amplitudeGain = gain; }
  float GetFrequencyGain() const { return _frequencyGain; }
  void SetFrequencyGain(float gain) { _frequencyGain = gain; }

  /// The pose this camera frames now, noise included; `time` (seconds, unscaled) drives the noise.
  CameraPose ComputePose(double time) const;

  void OnEnable() override;

  static void Reflect(TypeBuilder<VirtualCamera>& t);

  /// Higher means preferred. Set in the scene.
  int _priority = 10;
  /// Distance from the follow target along the camera's forward, world units.
  float _cameraDistance = 10.0f;
  /// Added to the follow target's position before stepping back, world units.
  Vector3 _followOffset{0.0f};
  /// Noise: largest shake of the position, world units (0 = still).
  float _amplitudeGain = 0.0f;
  /// Noise: how fast it shakes, roughly cycles per second.
  float _frequencyGain = 1.0f;

 private:
  void Touch();
  std::uint64_t _activatedAt = 0;
  /// What the camera follows; none keeps it where its entity is.
  Ref<Transform> _follow;
  /// What the camera turns to face; none keeps its entity's rotation.
  Ref<Transform> _lookAt;
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::VirtualCamera, "Pelorin.VirtualCamera");
