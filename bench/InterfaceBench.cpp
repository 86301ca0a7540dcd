// Budget of a level's interface: Level_1 with its LevelInterface, the interface system's work of a frame
// (layout and pointer events after the input, layout and the draw list after the late tick) under 0.3 ms,
// CPU side; the GPU's drawing is not part of it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/assets/SceneFile.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace pelorin::engine;

/// Level_1 as a run on a phone has it, a few frames in: fonts rasterised, images loaded, labels drawn.
struct LevelWithInterface {
  LevelWithInterface() {
    if (!std::getenv("PELORIN_RESOURCES")) SetResourceRoot("resources");
    engine.GetLog().SetEcho(false);
    engine.GetInput().SetScreenSize({540, 960});
    PhysicsWorld::Of(engine);
    engine.AddModule<CameraBrain>();
    if (!SceneFile::Load(engine.ActiveScene(), "Level_1"))
      throw std::runtime_error("no Level_1 scene in " + ResourceRoot().string());
    for (int i = 0; i < 10; ++i) engine.RunFrame(1.0f / 60.0f);
  }
  /// The interface system's two stages of a frame.
  void InterfaceFrame() {
    ui.OnStage(FrameStage::Input, engine);
    ui.OnStage(FrameStage::LateTick, engine);
  }

  Engine engine;
  UiSystem& ui = engine.AddModule<UiSystem>();
};

// A frame in which nothing on the interface changes.
void BM_Level1InterfaceFrame(benchmark::State& state) {
  LevelWithInterface level;
  for (auto _ : state) level.InterfaceFrame();
  state.counters["graphics"] = static_cast<double>(level.ui.DrawnGraphicCount());
  state.counters["quads"] = static_cast<double>(level.ui.GetDrawList().quads.size());
}
BENCHMARK(BM_Level1InterfaceFrame)->Unit(benchmark::kMicrosecond);

// The money counts up every frame (a claim's count-up, coins landing): its text is laid out anew each
// time. The text is written as the money label's count-up writes it; the label's own punch tween is not
// the interface system's work.
void BM_Level1InterfaceFrameWithMoneyCounting(benchmark::State& state) {
  LevelWithInterface level;
  Entity* root = level.engine.ActiveScene().FindRoot("LevelInterface");
  Transform* found = root ? root->GetTransform().FindChild("HUD/MoneyBar/Money") : nullptr;
  Text* money = found ? found->GetEntity().GetComponent<Text>() : nullptr;
  if (!money) throw std::runtime_error("Level_1's interface has no money text");
  int amount = 0;
  for (auto _ : state) {
    money->SetText(std::to_string(amount += 7));
    level.InterfaceFrame();
  }
}
BENCHMARK(BM_Level1InterfaceFrameWithMoneyCounting)->Unit(benchmark::kMicrosecond);

// The win window open over the level: its dimmed backdrop, panel, star, reward and claim button drawn on
// top of the HUD every frame.
void BM_Level1InterfaceFrameWithTheWinWindowOpen(benchmark::State& state) {
  LevelWithInterface level;
  Entity* root = level.engine.ActiveScene().FindRoot("LevelInterface");
  Transform* window = root ? root->GetTransform().FindChild("WinWindow") : nullptr;
  if (!window) throw std::runtime_error("Level_1's interface has no win window");
  window->GetEntity().SetActive(true);
  level.InterfaceFrame();
  for (auto _ : state) level.InterfaceFrame();
  state.counters["graphics"] = static_cast<double>(level.ui.DrawnGraphicCount());
  state.counters["quads"] = static_cast<double>(level.ui.GetDrawList().quads.size());
}
BENCHMARK(BM_Level1InterfaceFrameWithTheWinWindowOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
