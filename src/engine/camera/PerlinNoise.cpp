#include "engine/camera/PerlinNoise.h"

#include <cmath>
#include <random>

namespace pelorin::engine {

PerlinNoise::PerlinNoise(std::uint32_t seed) : _seed(seed) {
  // The generator's own integers, not a distribution: the standard leaves distributions free to differ
  // between libraries, and a seed has to give the same shake everywhere.
  std::mt19937 generator(seed);
  for (float& g : _gradients) {
    const float unit = static_cast<float>(generator() >> 8) / static_cast<float>(1u << 24);  // [0, 1)
    g = unit * 2.0f - 1.0f;
  }
}

float PerlinNoise::Sample(double x) const {
  const double cell = std::floor(x);
  const auto f = static_cast<float>(x - cell);
  const long long i = static_cast<long long>(cell);
  const auto wrap = [](long long k) { return static_cast<std::size_t>(((k % kPeriod) + kPeriod) % kPeriod); };
  const float g0 = _gradients[wrap(i)];
  const float g1 = _gradients[wrap(i + 1)];
  // Quintic fade: the slope and the curvature are continuous across lattice points.
  const float fade = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
  const float value = g0 * f + (g1 * (f - 1.0f) - g0 * f) * fade;
  // With gradients in [-1, 1] one cell reaches at most 0.5 either way.
  return value * 2.0f;
}

float PerlinNoise::Sample(double t, float amplitudeGain, float frequencyGain) const {
  if (amplitudeGain == 0.0f) return 0.0f;
  return amplitudeGain * Sample(t * static_cast<double>(frequencyGain));
}

}  // namespace pelorin::engine
