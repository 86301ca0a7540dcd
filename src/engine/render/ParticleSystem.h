#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace pelorin::engine {

/// A burst of particles at a moment of the emission cycle.
struct ParticleBurst {
  /// Seconds after the cycle starts.
  float time = 0.0f;
  /// Particles emitted at once.
  int count = 10;

  static void Reflect(TypeBuilder<ParticleBurst>& t) {
    PELORIN_FIELD(t, time);
    PELORIN_FIELD(t, count);
  }
};

/// Sparks, dust and confetti, simulated on the CPU in scaled time and drawn as soft round sprites.
///
/// Particles start at the entity's position within `_shapeRadius`, fly off in a random direction of a
/// cone around the entity's forward at `_startSpeed`, fall with `_gravityModifier` times gravity, and
/// change colour and size over their life. Emission runs for `_duration` seconds (looping if set):
/// `_rateOverTime` per second plus the bursts.
class ParticleSystem : public Behaviour {
 public:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age;
    float lifetime;
    float size;
  };

  /// Starts (or resumes) emitting; a stopped system restarts its cycle.
  void Play();
  /// Stops emitting; live particles finish their lives unless `clear`.
  void Stop(bool clear = false);
  /// Clears every particle and plays from the start of the cycle.
  void Restart();
  void Clear() { _particles.clear(); }
  /// Emits `count` particles now, playing or not.
  void Emit(int count);
  bool IsPlaying() const { return _playing; }
  /// Playing or with particles still alive.
  bool IsRunning() const { return _playing || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  const std::vector<Particle>& Particles() const { return _particles; }
  /// Colour and size of a particle now, from its age.
  Color ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;
  /// Advances the simulation by dt seconds; the frame tick calls it with the scaled delta.
  void Simulate(float dt);
  /// Fixes the random sequence, for runs that must repeat.
  void SetSeed(std::uint32_t seed) { _random.seed(seed); }

  /// Keeps file values in their ranges (no negative lifetimes, sizes or counts).
  void OnValidate() override;
  void OnStart() override;
  void OnFrameTick() override;

  static void Reflect(TypeBuilder<ParticleSystem>& t);

  /// Seconds of one emission cycle.
  float _duration = 1.0f;
  /// Whether the cycle starts over when it ends.
  bool _looping = false;
  /// Whether it plays when it starts.
  bool _playOnAwake = true;
  /// Seconds a particle lives.
  float _startLifetime = 1.0f;
  /// Units per second at birth.
  float _startSpeed = 4.0f;
  /// Diameter at birth, world units.
  float _startSize = 0.2f;
  /// Multiples of the world's gravity (9.81 units/s^2 down).
  float _gravityModifier = 1.0f;
  /// Particles per second while the cycle runs.
  float _rateOverTime = 0.0f;
  /// Bursts of the cycle, in time order.
  std::vector<ParticleBurst> _bursts{{0.0f, 20}};
  /// Half-angle of the emission cone around forward, degrees (180 emits all round).
  float _coneAngle = 180.0f;
  /// Radius of the sphere particles are born in, world units.
  float _shapeRadius = 0.0f;
  /// Colour at birth and at death; alpha fades the same way.
  Color _startColor{1.0f, 0.85f, 0.3f, 1.0f};
  Color _endColor{1.0f, 0.5f, 0.1f, 0.0f};
  /// Size multiplier at birth and at death.
  float _startSizeMultiplier = 1.0f;
  float _endSizeMultiplier = 0.3f;
  /// Most particles alive at once; more emissions are dropped.
  int _maxParticles = 1000;

 private:
  Vector3 RandomDirection();
  void EmitOne();

  std::vector<Particle> _particles;
  std::mt19937 _random{0x5eed};
  bool _playing = false;
  float _cycleTime = 0.0f;
  float _rateCarry = 0.0f;
  std::size_t _nextBurst = 0;
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::ParticleSystem, "Pelorin.ParticleSystem");
