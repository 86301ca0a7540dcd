#pragma once
#include <cstdint>
#include <random>

namespace pelorin::engine {

/// The engine's uniform random generator, shared by everything that draws (shakes, the game's QMath).
/// Real ranges include both ends. Main thread only.
class Random {
 public:
  /// The one generator of the program.
  static Random& Global();

  void Seed(std::uint32_t seed) { _engine.seed(seed); }
  /// A uniform real in [min, max] (either order); both ends can come out.
  float Range(float min, float max);
  /// A uniform real in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }

 private:
  std::mt19937 _engine{5489u};
};

}  // namespace pelorin::engine
