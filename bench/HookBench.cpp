// Budgets of hook play: one Input call of a hand (ray cast and branch) under 10 µs, and a headless frame
// of the Sandbox scene, played by its shipped input script, under 0.5 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/assets/SceneFile.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/physics/PhysicsWorld.h"
#include "player/HookSwitcher.h"
#include "player/InputScript.h"
#include "player/MyHook.h"

namespace {

using namespace pelorin::engine;
using namespace pelorin::game;

constexpr int kScriptFrames = 560;

/// The Sandbox, loaded into a new engine with what a headless run has, with the agent settled.
struct Sandbox {
  Sandbox(bool scripted) {
    engine.GetLog().SetEcho(false);
    engine.GetInput().SetScreenSize({540, 960});
    PhysicsWorld::Of(engine);
    engine.AddModule<CameraBrain>();
    if (!SceneFile::Load(engine.ActiveScene(), "Sandbox"))
      throw std::runtime_error("no Sandbox scene in " + ResourceRoot().string());
    if (scripted) engine.AddModule<InputScript>(InputScript::Load(InputScript::PathOf("SandboxRun")));
    Entity* agent = InputScript::FindEntity("PlayerRig/Agent", engine);
    switcher = agent ? agent->GetComponent<HookSwitcher>() : nullptr;
    if (!switcher) throw std::runtime_error("the Sandbox has no player rig");
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0f / 60.0f);
  }
  Vector2 ScreenOf(const std::string& name) {
    const Vector3 s =
        Camera::Main(engine)->WorldToScreenPoint(InputScript::FindEntity(name, engine)->GetTransform().GetPosition());
    return {s.x, s.y};
  }

  Engine engine;
  HookSwitcher* switcher = nullptr;
};

void UseResources() {
  if (!std::getenv("PELORIN_RESOURCES")) SetResourceRoot("resources");
}

// The call made every frame the finger is held: the pointer ray, the hook target under it, and the
// hand's line of sight to an anchor.
void BM_HookInputAimAtAnchor(benchmark::State& state) {
  UseResources();
  Sandbox s(false);
  s.Frames(30);
  s.engine.GetInput().QueuePointerMove(s.ScreenOf("Anchor_1"));
  s.Frames(1);
  MyHook& hand = *s.switcher->_leftHook;
  hand.Input(InputType::SetPoint);
  for (auto _ : state) hand.Input(InputType::Aim);
}
BENCHMARK(BM_HookInputAimAtAnchor);

// The costliest release: a flat anchor's shot, with the obstruction test along the hand's line, that
// fires (cable rebuilt and solved, the body slowed, the other hand let go). The press chose the flat
// anchor once; each release fires the same shot again.
void BM_HookInputReleaseOnFlatAnchor(benchmark::State& state) {
  UseResources();
  Sandbox s(false);
  s.Frames(30);
  s.engine.GetInput().QueuePointerMove(s.ScreenOf("Anchor_5"));
  s.Frames(1);
  MyHook& hand = *s.switcher->_leftHook;
  hand.Input(InputType::SetPoint);
  for (auto _ : state) hand.Input(InputType::Hook);
  if (hand.GetState() != HookState::Move) state.SkipWithError("the flat anchor's shot did not fire");
}
BENCHMARK(BM_HookInputReleaseOnFlatAnchor);

// A whole headless frame of the sandbox while its script plays: swings, the pull and the throw, the
// enemies twitching, the cables drawn, the camera following. The run starts over when the script ends.
void BM_SandboxFrame(benchmark::State& state) {
  UseResources();
  auto sandbox = std::make_unique<Sandbox>(true);
  int frame = 0;
  for (auto _ : state) {
    sandbox->engine.RunFrame(1.0f / 60.0f);
    if (++frame == kScriptFrames) {
      state.PauseTiming();
      sandbox.reset();
      sandbox = std::make_unique<Sandbox>(true);
      frame = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_SandboxFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
