#pragma once
#include <cstdint>

namespace pelorin::engine {

/// The engine's clocks for the current frame. Scaled time follows the time scale; real time does not.
class Time {
 public:
  /// Length of one physics step, seconds of scaled time.
  static constexpr float kFixedDeltaTime = 0.02f;
  /// Longest scaled frame the simulation catches up on, seconds; a longer stall slows the game instead.
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  /// Scaled seconds since the last frame; inside a physics tick, the physics step.
  float DeltaTime() const { return _inPhysicsTick ? kFixedDeltaTime : _deltaTime; }
  /// Real seconds since the last frame, whatever the time scale.
  float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
  float FixedDeltaTime() const { return kFixedDeltaTime; }
  /// Scaled seconds since the engine started (inside a physics tick: the time of that step).
  double TimeSinceStart() const { return _inPhysicsTick ? _fixedTime : _time; }
  double UnscaledTime() const { return _unscaledTime; }
  /// The time of the current frame on a clock, the same all through the frame (physics ticks included):
  /// what waits and delays count against.
  double Now(bool scaled) const { return scaled ? _time : _unscaledTime; }
  /// Frames begun since the engine started; 0 during the first.
  std::int64_t FrameCount() const { return _frameCount; }
  bool InPhysicsTick() const { return _inPhysicsTick; }

  float TimeScale() const { return _timeScale; }
  /// Negative values are taken as 0.
  void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }

  /// Frames per second the platform loop is asked to aim for; -1 (the default) leaves it to the platform.
  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

  /// Starts a frame that lasted realDelta seconds.
  void BeginFrame(float realDelta);
  void BeginPhysicsTick();
  void EndPhysicsTick() { _inPhysicsTick = false; }

 private:
  float _deltaTime = 0.0f;
  float _unscaledDeltaTime = 0.0f;
  float _timeScale = 1.0f;
  double _time = 0.0;
  double _unscaledTime = 0.0;
  double _fixedTime = 0.0;
  std::int64_t _frameCount = -1;
  int _targetFrameRate = -1;
  bool _inPhysicsTick = false;
};

}  // namespace pelorin::engine
