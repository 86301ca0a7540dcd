#pragma once
#include <cstdint>

#include "engine/assets/Reflection.h"
#include "engine/camera/PerlinNoise.h"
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
/// y-z play plane side-on; without one it stays where its entity is (where SetFollow left it). With a look-at target it
/// turns to face it, otherwise it keeps its entity's rotation. Noise shakes the position along the camera's own axes
/// with seeded Perlin noise: `_noiseAmplitude` world units at amplitude gain 1, each axis at most that far either way,
/// and `_frequencyGain` noise cells a second.
class VirtualCamera : public Behaviour {
 public:
  int GetPriority() const { return _priority; }
  void SetPriority(int priority);

  /// The live virtual camera of the loaded scenes, or an empty Ref when none is active.
  static Ref<VirtualCamera> FindLive(Engine& engine);

  const Ref<Transform>& GetFollow() const { return _follow; }
  /// Letting go of a target (none) leaves the camera where the target had put it, as a camera that
  /// stops following stays put; it does not jump back to where its entity was left.
  void SetFollow(Transform* target);
  const Ref<Transform>& GetLookAt() const { return _lookAt; }
  void SetLookAt(Transform* target) { _lookAt = Ref<Transform>(target); }
  float GetCameraDistance() const { return _cameraDistance; }
  void SetCameraDistance(float distance) { _cameraDistance = distance; }
  float GetAmplitudeGain() const { return _amplitudeGain; }
  void SetAmplitudeGain(float gain) { _amplitudeGain = gain; }
  float GetFrequencyGain() const { return _frequencyGain; }
  void SetFrequencyGain(float gain) { _frequencyGain = gain; }
  std::uint32_t GetNoiseSeed() const { return _noise.GetSeed(); }
  void SetNoiseSeed(std::uint32_t seed);

  /// Moves the noise on by `seconds` at the current frequency gain. The brain calls it for the live
  /// camera once a frame; accumulating keeps the shake continuous when the frequency gain changes.
  void AdvanceNoise(double seconds) { _noiseTime += seconds * static_cast<double>(_frequencyGain); }
  /// Where the noise stands, in noise cells.
  double GetNoiseTime() const { return _noiseTime; }

  /// The pose this camera frames now, with the noise sampled at `noiseTime` (noise cells).
  CameraPose ComputePose(double noiseTime) const;
  CameraPose ComputePose() const { return ComputePose(_noiseTime); }

  void OnEnable() override;
  /// Builds the noise of the file's seed.
  void OnValidate() override;

  static void Reflect(TypeBuilder<VirtualCamera>& t);

  /// Higher means preferred. Set in the scene.
  int _priority = 10;
  /// Distance from the follow target along the camera's forward, world units.
  float _cameraDistance = 10.0f;
  /// Added to the follow target's position before stepping back, world units.
  Vector3 _followOffset{0.0f};
  /// Noise: multiplies `_noiseAmplitude` (0 = still).
  float _amplitudeGain = 0.0f;
  /// Noise: how fast it shakes, noise cells per second (about two cells make one swing).
  float _frequencyGain = 1.0f;
  /// Noise: the largest shake of each axis at amplitude gain 1, world units.
  float _noiseAmplitude = 0.1f;
  /// Noise: the same seed gives the same shake.
  std::uint32_t _noiseSeed = 0;

 private:
  void Touch();
  std::uint64_t _activatedAt = 0;
  PerlinNoise _noise;
  double _noiseTime = 0.0;
  /// What the camera follows; none keeps it where its entity is.
  Ref<Transform> _follow;
  /// What the camera turns to face; none keeps its entity's rotation.
  Ref<Transform> _lookAt;
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::VirtualCamera, "Pelorin.VirtualCamera");
