#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// Writes its name into a shared list whenever it runs at the late tick.
class Recorder : public EngineModule {
 public:
  Recorder(ModuleOrder order, std::string name, std::vector<std::string>& heard)
      : _order(order), _name(std::move(name)), _heard(heard) {}
  ModuleOrder Order() const override { return _order; }
  void OnStage(FrameStage stage, Engine&) override {
    if (stage == FrameStage::LateTick) _heard.push_back(_name);
  }

 protected:
  std::vector<std::string>& Heard() { return _heard; }

 private:
  ModuleOrder _order;
  std::string _name;
  std::vector<std::string>& _heard;
};

TEST(ModuleOrderTest, ModulesRunInTheirOrderWhateverOrderTheyWereAddedIn) {
  TestWorld world;
  std::vector<std::string> heard;
  world.engine.AddModule<Recorder>(ModuleOrder::Observer, "observer", heard);
  world.engine.AddModule<Recorder>(ModuleOrder::Cameras, "cameras", heard);
  world.engine.AddModule<Recorder>(ModuleOrder::Tweens, "tweens 1", heard);
  world.engine.AddModule<Recorder>(ModuleOrder::Tweens, "tweens 2", heard);
  world.Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"tweens 1", "tweens 2", "cameras", "observer"}));
}

// At its first late tick, adds a module that runs earlier in the order, as a tween made by a press
// handler brings the tween manager into being ahead of the interface.
class Spawner : public Recorder {
 public:
  using Recorder::Recorder;
  void OnStage(FrameStage stage, Engine& engine) override {
    Recorder::OnStage(stage, engine);
    if (stage == FrameStage::LateTick && !_spawned) {
      _spawned = true;
      engine.AddModule<Recorder>(ModuleOrder::Tweens, "tweens", Heard());
    }
  }

 private:
  bool _spawned = false;
};

TEST(ModuleOrderTest, AModuleAddedDuringAStageRunsNoOtherModuleTwice) {
  TestWorld world;
  std::vector<std::string> heard;
  world.engine.AddModule<Spawner>(ModuleOrder::Interface, "interface", heard);
  world.engine.AddModule<Recorder>(ModuleOrder::Observer, "observer", heard);
  world.Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"interface", "observer"}));
  heard.clear();
  world.Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"tweens", "interface", "observer"}));
}

// Works at the late tick until the clock has moved, so the stage has a time to show.
class Busy : public EngineModule {
 public:
  ModuleOrder Order() const override { return ModuleOrder::Interface; }
  void OnStage(FrameStage stage, Engine&) override {
    if (stage != FrameStage::LateTick) return;
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() == start) {}
  }
};

TEST(ModuleOrderTest, StagesAreTimedOnlyWhileProfilingIsOn) {
  TestWorld world;
  world.engine.AddModule<Busy>();
  EXPECT_FALSE(world.engine.IsProfiling());
  world.Frames(2);
  EXPECT_EQ(world.engine.Profile().Total(), 0.0);
  world.engine.SetProfiling(true);
  world.Frames(2);
  EXPECT_GT(world.engine.Profile()[ProfileStage::LateTick], 0.0);
  world.engine.SetProfiling(false);
  world.Frames(1);
  EXPECT_EQ(world.engine.Profile().Total(), 0.0) << "old times are not left showing";
}

// Two askers (a run's --profile, the overlay shown and hidden): timing stops only when both let go, and
// the means cover exactly the frames timed.
TEST(ModuleOrderTest, ProfilingLastsWhileAnyoneAsksAndAveragesTheFramesTimed) {
  TestWorld world;
  world.engine.AddModule<Busy>();
  world.engine.SetProfiling(true);
  world.engine.SetProfiling(true);
  world.Frames(3);
  world.engine.SetProfiling(false);
  EXPECT_TRUE(world.engine.IsProfiling());
  world.Frames(1);
  EXPECT_EQ(world.engine.ProfiledFrames(), 4);
  const FrameProfile means = world.engine.ProfileMeans();
  EXPECT_GT(means[ProfileStage::LateTick], 0.0);
  EXPECT_LE(means[ProfileStage::LateTick], means.Total());
  world.engine.SetProfiling(false);
  EXPECT_FALSE(world.engine.IsProfiling());
  world.Frames(2);
  EXPECT_EQ(world.engine.ProfiledFrames(), 4) << "frames after the last ask are not counted";
  world.engine.SetProfiling(false);
  world.engine.SetProfiling(true);
  EXPECT_TRUE(world.engine.IsProfiling()) << "a surplus let-go does not swallow a later ask";
}

}  // namespace
}  // namespace pelorin::testing
