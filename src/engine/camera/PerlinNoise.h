#pragma once
#include <array>
#include <cstdint>

namespace pelorin::engine {

/// One-dimensional gradient (Perlin) noise: smooth, in [-1, 1], zero at every whole number, and the same
/// for the same seed. A gradient a lattice point; the pattern repeats every kPeriod units.
class PerlinNoise {
 public:
  static constexpr int kPeriod = 256;

  explicit PerlinNoise(std::uint32_t seed = 0);

  std::uint32_t GetSeed() const { return _seed; }

  /// The noise at x, in [-1, 1].
  float Sample(double x) const;
  /// A shake of at most `amplitudeGain` either way, `frequencyGain` lattice cells per unit of t:
  /// amplitudeGain * Sample(t * frequencyGain). Zero at zero amplitude.
  float Sample(double t, float amplitudeGain, float frequencyGain) const;

 private:
  std::uint32_t _seed;
  /// The gradient at each lattice point of one period, in [-1, 1].
  std::array<float, kPeriod> _gradients{};
};

}  // namespace pelorin::engine
