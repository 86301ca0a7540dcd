/*
 * Drives a particle system directly and checks how many particles live, how they move and how they
 * look. Most tests take a quiet system from the fixture's Make, set its public fields, start it
 * with Play or Emit, and step it with Simulate, so they choose the time steps themselves. Only the
 * awake test runs whole world frames, because awakening is part of the frame.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::TestWorld;

class ParticleSystemTest : public ::testing::Test {
 protected:
  // Turns off play on awake and drops the default burst, so a test counts only the particles it
  // asks for itself.
  ParticleSystem& Make() {
    auto& p = world.Create("fx").AddComponent<ParticleSystem>();
    p._playOnAwake = false;
    p._bursts.clear();
    return p;
  }
  TestWorld world;
};

TEST_F(ParticleSystemTest, PlaysOnAwakeWithItsBurstBeforeTheFirstFrameEnds) {
  auto& p = world.Create("fx").AddComponent<ParticleSystem>();
  EXPECT_FALSE(p.IsPlaying());
  world.Frame();
  EXPECT_EQ(p.ParticleCount(), 20) << "the default burst at 0 s";
}

TEST_F(ParticleSystemTest, RateEmitsPerSecondOverTheCycleThenStops) {
  ParticleSystem& p = Make();
  p._rateOverTime = 30.0f;
  p._duration = 1.0f;
  p._startLifetime = 10.0f;
  p.Play();
  // Thirty steps of 1/60 s are half a second, so 30 per second gives 15. Sixty more reach 1.5 s,
  // but emission ends with the 1 s cycle, at 30. The 10 s lifetime keeps deaths out of the count.
  for (int i = 0; i < 30; ++i) p.Simulate(1.0f / 60.0f);
  EXPECT_NEAR(p.ParticleCount(), 15, 1);
  for (int i = 0; i < 60; ++i) p.Simulate(1.0f / 60.0f);
  EXPECT_NEAR(p.ParticleCount(), 30, 1);
  EXPECT_FALSE(p.IsPlaying()) << "not looping: the cycle ended";
  EXPECT_TRUE(p.IsRunning()) << "its particles live on";
}

TEST_F(ParticleSystemTest, LoopingRepeatsBurstsEachCycleEvenAcrossOneLongStep) {
  ParticleSystem& p = Make();
  p._looping = true;
  p._duration = 0.5f;
  p._startLifetime = 100.0f;
  p._bursts = {{0.0f, 3}, {0.25f, 2}};
  p.Play();
  p.Simulate(1.2f);  // cycles at 0, 0.5 and 1.0: 5 + 5 + 3
  EXPECT_EQ(p.ParticleCount(), 13);
  EXPECT_TRUE(p.IsPlaying());
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifeAndFallWithGravity) {
  ParticleSystem& p = Make();
  p._startLifetime = 0.5f;
  p._startSpeed = 0.0f;
  p._gravityModifier = 2.0f;
  p.Emit(4);
  p.Simulate(0.25f);
  ASSERT_EQ(p.ParticleCount(), 4);
  EXPECT_NEAR(p.Particles()[0].velocity.y, -9.81f * 2.0f * 0.25f, 1e-4f);
  EXPECT_LT(p.Particles()[0].position.y, 0.0f);
  // The age is now 0.25 + 0.3 = 0.55 s, past the 0.5 s lifetime.
  p.Simulate(0.3f);
  EXPECT_EQ(p.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheirLife) {
  ParticleSystem& p = Make();
  p._startLifetime = 1.0f;
  p._startSize = 2.0f;
  p._startColor = {1, 0, 0, 1};
  p._endColor = {0, 0, 1, 0};
  p._startSizeMultiplier = 1.0f;
  p._endSizeMultiplier = 0.0f;
  p.Emit(1);
  p.Simulate(0.5f);
  const auto& particle = p.Particles()[0];
  const Color c = p.ColorOf(particle);
  EXPECT_NEAR(c.r, 0.5f, 1e-4f);
  EXPECT_NEAR(c.b, 0.5f, 1e-4f);
  EXPECT_NEAR(c.a, 0.5f, 1e-4f);
  EXPECT_NEAR(p.SizeOf(particle), 1.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, StopKeepsOrClearsParticlesAndRestartBeginsAgain) {
  ParticleSystem& p = Make();
  p._bursts = {{0.0f, 4}};
  p._startLifetime = 10.0f;
  p.Play();
  p.Simulate(0.1f);
  p.Stop();
  EXPECT_FALSE(p.IsPlaying());
  p.Simulate(0.1f);
  EXPECT_EQ(p.ParticleCount(), 4) << "no new ones, old ones live on";
  p.Restart();
  p.Simulate(0.1f);
  EXPECT_EQ(p.ParticleCount(), 4) << "cleared, then the burst again";
  p.Stop(true);
  EXPECT_EQ(p.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ConeKeepsDirectionsNearForwardAndCapIsRespected) {
  ParticleSystem& p = Make();
  p._coneAngle = 10.0f;
  p._startSpeed = 1.0f;
  p._maxParticles = 50;
  p.GetTransform().SetEulerAngles({0, 90, 0});  // forward +x
  p.Emit(80);
  EXPECT_EQ(p.ParticleCount(), 50);
  // With a start speed of 1, the x part of the velocity is the cosine of the angle to forward, so
  // within 10 degrees it is at least about 0.985.
  for (const auto& particle : p.Particles()) EXPECT_GT(particle.velocity.x, std::cos(glm::radians(10.0f)) - 1e-4f);
}

}  // namespace
}  // namespace pelorin::testing
