/*
 * Checks the seeded one-dimensional noise as a plain function of position: its range, its zeros at
 * whole numbers, its smoothness, its repeatability and the effect of the two gains.
 */
#include "engine/camera/PerlinNoise.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/Testing.h"

namespace pelorin::testing {
namespace {

TEST(PerlinNoiseTest, StaysWithinOneAndPassesZeroOnTheLattice) {
  for (const std::uint32_t seed : {0u, 1u, 77u, 123456789u}) {
    const PerlinNoise noise(seed);
    float largest = 0.0f;
    // Covers about -74.2 to 74.2, so negative positions are tested as well as positive ones.
    for (int i = -2000; i < 2000; ++i) {
      const double x = i * 0.0371;
      largest = std::max(largest, std::abs(noise.Sample(x)));
    }
    EXPECT_LE(largest, 1.0f) << "seed " << seed;
    EXPECT_GT(largest, 0.2f) << "seed " << seed << " gives a flat line";
    // Gradient noise weighs each slope by the distance to its lattice point, so whole numbers give
    // 0 whatever the seed.
    for (const double whole : {-300.0, -1.0, 0.0, 5.0, 255.0, 256.0, 1000.0})
      EXPECT_FLOAT_EQ(noise.Sample(whole), 0.0f) << "seed " << seed << " at " << whole;
  }
}

TEST(PerlinNoiseTest, IsSmooth) {
  const PerlinNoise noise(9);
  // The slope of one cell is bounded (|gradient| <= 1, doubled to reach 1), so small steps make small
  // changes, across lattice points too.
  const double step = 1e-3;
  for (int i = 0; i < 5000; ++i) {
    const double x = i * 0.0193 - 20.0;
    EXPECT_LT(std::abs(noise.Sample(x + step) - noise.Sample(x)), 4.0 * step) << "at " << x;
  }
}

TEST(PerlinNoiseTest, TheSameSeedRepeatsAndAnotherSeedDiffers) {
  const PerlinNoise a(42), again(42), other(43);
  int differing = 0;
  for (int i = 0; i < 200; ++i) {
    const double x = i * 0.29 + 0.1;
    EXPECT_EQ(a.Sample(x), again.Sample(x));
    if (std::abs(a.Sample(x) - other.Sample(x)) > 1e-3f) ++differing;
  }
  // Not all 200 samples can differ: i = 10 gives x = 3.0, a lattice point where both seeds read 0.
  // The threshold leaves room for such points and for chance crossings.
  EXPECT_GT(differing, 150);
  EXPECT_EQ(a.GetSeed(), 42u);
}

struct GainCase {
  double t;
  float amplitude;
  float frequency;
};

TEST(PerlinNoiseTest, GainsScaleTheHeightAndTheSpeed) {
  const PerlinNoise noise(5);
  for (const GainCase& c : {GainCase{0.7, 1.0f, 1.0f}, GainCase{0.7, 3.0f, 1.0f}, GainCase{0.7, 0.5f, 4.0f},
                            GainCase{12.3, 2.0f, 0.25f}, GainCase{-3.1, 1.5f, 7.0f}}) {
    // Frequency scales the position and amplitude the result: t = 0.7 with gains 0.5 and 4 must
    // equal 0.5 x Sample(2.8).
    EXPECT_FLOAT_EQ(noise.Sample(c.t, c.amplitude, c.frequency), c.amplitude * noise.Sample(c.t * c.frequency))
        << c.t << " " << c.amplitude << " " << c.frequency;
    EXPECT_EQ(noise.Sample(c.t, 0.0f, c.frequency), 0.0f) << "no amplitude, no shake";
  }
}

}  // namespace
}  // namespace pelorin::testing
