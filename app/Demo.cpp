#include "app/Demo.h"

#include <cstdio>

#include "core/GameStateActivityToggler.h"
#include "core/GameStateMachine.h"
#include "core/SwitchOff.h"
#include "core/Window.h"
#include "engine/core/Engine.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/platform/ScriptedInput.h"

namespace Pelorin::App {

namespace {

/// Prints every accepted state with the frame and game time it happened at.
class StateReporter : public Qorra::Core::GameStateMachineUser {
 public:
  void OnCreate() override {
    GameStateMachineUser::OnCreate();
    if (auto* machine = StateMachine())
      machine->On<Qorra::Core::GameState>([this] { Report(StateMachine()->Last()->ToString()); }, {},
                                          Ref<Object>(this));
  }

 private:
  void Report(const std::string& state) {
    const Time& time = GetEngine().GetTime();
    std::printf("frame %4lld  t=%5.2fs  state %s\n", static_cast<long long>(time.FrameCount()), time.TimeSinceStart(),
                state.c_str());
  }
};

/// Reports when its entity is switched on or off.
class ActivityReporter : public Behaviour {
 public:
  void OnEnable() override { Report("on"); }
  void OnDisable() override { Report("off"); }

 private:
  void Report(const char* what) {
    std::printf("frame %4lld  %s switched %s\n", static_cast<long long>(GetEngine().GetTime().FrameCount()),
                GetName().c_str(), what);
  }
};

void BuildDemoScene(Scene& scene) {
  auto& machine = scene.CreateEntity("GameStateMachine").AddComponent<Qorra::Core::GameStateMachine>();
  machine._startState = Qorra::Core::CommonGameState::Running;
  scene.CreateEntity("Reporter").AddComponent<StateReporter>();

  Entity& hud = scene.CreateEntity("Hud");
  hud.AddComponent<ActivityReporter>();
  hud.AddComponent<Qorra::SwitchOff>()._on = Qorra::SwitchOff::GameState::GameFinish;

  Entity& winWindow = scene.CreateEntity("WinWindow");
  winWindow.SetActive(false);
  winWindow.AddComponent<ActivityReporter>();
  winWindow.AddComponent<Qorra::Window>()._openDelay = 0.5f;

  auto& toggler = scene.CreateEntity("Toggler").AddComponent<Qorra::GameStateActivityToggler>();
  toggler._onWin = {Ref<Entity>(winWindow)};
}

}  // namespace

int RunHeadlessDemo(int frames) {
  Engine engine;
  engine.GetLog().SetEcho(true);
  auto& script = engine.AddModule<ScriptedInput>();
  script.KeyPress(60, Key::Space);   // win after a second
  script.KeyPress(120, Key::Space);  // a second win is refused
  engine.Scenes().Register("Demo", BuildDemoScene);
  engine.Scenes().LoadNow("Demo");

  std::printf("Headless demo: a level that runs, is won with Space at frame 60, and opens its win window.\n");
  HeadlessLoop loop(engine);
  const auto run = loop.Run(frames);
  std::printf("Ran %lld frames (%.2f s of game time).\n", static_cast<long long>(run), engine.GetTime().TimeSinceStart());
  return 0;
}

}  // namespace Pelorin::App
