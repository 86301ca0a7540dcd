/*
 * Emits particles in timed cycles and moves them under gravity until their lifetime ends. Each
 * frame tick calls Simulate, which first ages, moves and removes living particles, then, while
 * playing, emits from the bursts and the steady rate through EmitOne. The cycle time, the next
 * burst's index and the fractional rate carry persist between steps, and Play resets all three.
 * Simulate relies on the bursts being sorted by time, which OnValidate ensures.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/ColorLerp.h"

namespace pelorin::engine {

namespace {
constexpr float kGravity = 9.81f;
}

void ParticleSystem::Play() {
  // Playing again while already playing must not rewind the cycle, or its early bursts would fire
  // twice.
  if (_playing) return;
  _playing = true;
  _cycleTime = 0.0f;
  _rateCarry = 0.0f;
  _nextBurst = 0;
}

void ParticleSystem::Stop(bool clear) {
  _playing = false;
  if (clear) _particles.clear();
}

void ParticleSystem::Restart() {
  _particles.clear();
  // Cleared first because Play returns at once on a system that is still playing.
  _playing = false;
  Play();
}

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
  PELORIN_FIELD(t, _duration);
  PELORIN_FIELD(t, _looping);
  PELORIN_FIELD(t, _playOnAwake);
  PELORIN_FIELD(t, _startLifetime);
  PELORIN_FIELD(t, _startSpeed);
  PELORIN_FIELD(t, _startSize);
  PELORIN_FIELD(t, _gravityModifier);
  PELORIN_FIELD(t, _rateOverTime);
  PELORIN_FIELD(t, _bursts);
  PELORIN_FIELD(t, _coneAngle);
  PELORIN_FIELD(t, _shapeRadius);
  PELORIN_FIELD(t, _startColor);
  PELORIN_FIELD(t, _endColor);
  PELORIN_FIELD(t, _startSizeMultiplier);
  PELORIN_FIELD(t, _endSizeMultiplier);
  PELORIN_FIELD(t, _maxParticles);
}

void ParticleSystem::OnValidate() {
  // The cycle walks the bursts in time order; a file may list them in any order.
  std::stable_sort(_bursts.begin(), _bursts.end(),
                   [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
  _maxParticles = std::max(_maxParticles, 0);
  _rateOverTime = std::max(_rateOverTime, 0.0f);
}

void ParticleSystem::OnStart() {
  if (_playOnAwake) Play();
}

void ParticleSystem::OnFrameTick() { Simulate(GetEngine().GetTime().DeltaTime()); }

// The cone opens around the transform's local +z. An angle of 0 always gives that axis, 90 gives
// cosMax = 0 and so a half sphere, and 180 the full sphere.
Vector3 ParticleSystem::RandomDirection() {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  // Uniform over the spherical cap of the cone: cos(theta) uniform in [cos(angle), 1].
  const float cosMax = std::cos(glm::radians(std::clamp(_coneAngle, 0.0f, 180.0f)));
  const float cosTheta = 1.0f - unit(_random) * (1.0f - cosMax);
  // Rounding could push the difference just below zero, and the square root would then be NaN.
  const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  const float phi = 2.0f * 3.14159265f * unit(_random);
  const Vector3 local(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
  return GetTransform().GetRotation() * local;
}

void ParticleSystem::EmitOne() {
  // At the limit the particle is dropped, not postponed.
  if (static_cast<int>(_particles.size()) >= _maxParticles) return;
  Vector3 position = GetTransform().GetPosition();
  if (_shapeRadius > 0.0f) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Volume grows with the cube of the radius, so the cube root spreads births evenly instead of
    // crowding them at the centre: a draw of 0.125 lands at half the radius.
    position += RandomDirection() * (_shapeRadius * std::cbrt(unit(_random)));
  }
  // The minimum lifetime keeps the division by it in ColorOf and SizeOf away from zero.
  _particles.push_back({position, RandomDirection() * _startSpeed, 0.0f, std::max(_startLifetime, 1e-3f), _startSize});
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0.0f) return;
  // Age and move what is alive first, so particles born this step start at their birth place.
  const Vector3 gravity(0.0f, -kGravity * _gravityModifier, 0.0f);
  for (Particle& p : _particles) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

  // Stopping ends emission only; particles already alive have been moved above and live out their
  // time.
  if (!_playing) return;
  const float duration = std::max(_duration, 1e-3f);
  float left = dt;
  // A long step may cross the end of the cycle (and, looping, start the next one): emit cycle by cycle.
  while (left > 0.0f && _playing) {
    // Never steps past the cycle's end. With a duration of 1, a cycle time of 0.9 and dt 0.3, a
    // looping system takes 0.1, wraps, then takes 0.2.
    const float step = std::min(left, duration - _cycleTime);
    const float end = _cycleTime + step;
    // The index moves on with each burst, so none fires twice in a cycle. A burst timed after the
    // duration is never reached.
    while (_nextBurst < _bursts.size() && _bursts[_nextBurst].time <= end) {
      Emit(_bursts[_nextBurst].count);
      ++_nextBurst;
    }
    // Carries the fraction over so that low rates still emit. At 10 per second and steps of 0.25,
    // the first step makes 2.5, emits 2 and keeps 0.5; the second makes 3 and emits 3.
    _rateCarry += _rateOverTime * step;
    const int fromRate = static_cast<int>(_rateCarry);
    _rateCarry -= static_cast<float>(fromRate);
    Emit(fromRate);
    _cycleTime = end;
    left -= step;
    // The tolerance absorbs rounding in the summed time, which might otherwise stop just short of
    // the end.
    if (_cycleTime >= duration - 1e-6f) {
      if (_looping) {
        _cycleTime = 0.0f;
        _nextBurst = 0;
      } else {
        // Ends the loop as well, so the rest of a long step emits nothing.
        _playing = false;
      }
    }
  }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  return LerpColor(_startColor, _endColor, t);
}

float ParticleSystem::SizeOf(const Particle& p) const {
  // The same life fraction as in ColorOf: at age 0.5 of 2, t is 0.25, and multipliers from 1 to 0
  // give 0.75 of the birth size.
  const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  return p.size * glm::mix(_startSizeMultiplier, _endSizeMultiplier, t);
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::ParticleSystem);
