#pragma once
#include <cstdint>
#include <random>

namespace pelorin::engine {

/// The engine's uniform random generator, shared by everything that draws (shakes, the game's QMath).
/// Real ranges include both ends. Main thread only.
///
/// Each engine owns one, seeded with kDefaultSeed when the engine is made: two engines made one after the
/// other in a program draw the same numbers, and a run draws the same whatever ran before it in the
/// process. A recorded run keeps its seed, and its replay seeds the same.
class Random {
 public:
  /// The seed of a new engine's generator (the Mersenne Twister's own default).
  static constexpr std::uint32_t kDefaultSeed = 5489u;

  /// The running engine's generator; outside any engine, one generator of the program's own.
  static Random& Global();

  void Seed(std::uint32_t seed) {
    _engine.seed(seed);
    _seed = seed;
    _draws = 0;
  }
  /// The last seed given (kDefaultSeed until one is).
  std::uint32_t GetSeed() const { return _seed; }
  /// Numbers drawn since the last seeding: with the seed, where the generator stands.
  std::uint64_t Draws() const { return _draws; }

  /// A uniform real in [min, max] (either order); both ends can come out.
  float Range(float min, float max);
  /// A uniform real in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }

 private:
  std::mt19937 _engine{kDefaultSeed};
  std::uint32_t _seed = kDefaultSeed;
  std::uint64_t _draws = 0;
};

}  // namespace pelorin::engine
