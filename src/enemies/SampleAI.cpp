/*
 * Builds a small machine from tick-only closures and key predicates, with InitStateMachine wiring
 * the states and Report showing which one is ticking.
 */
#include "enemies/SampleAI.h"

#include <fmt/format.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/DebugConsole.h"
#include "engine/core/Engine.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::SampleAI);

namespace pelorin::game {

void SampleAI::Report(const char* state) const {
  engine::Engine& engine = GetEngine();
  engine::DebugConsole::Of(engine).SetWatch(state, fmt::format("{}", engine.GetTime().DeltaTime()));
}

void SampleAI::InitStateMachine() {
  // No decision delay, so a key press is not refused for coming soon after the last change.
  _fsm = std::make_unique<game::StateMachine>(0.0f);
  auto idle = std::make_shared<LambdaState>([this] { Report("Idle"); }, "Idle");
  auto run = std::make_shared<LambdaState>([this] { Report("Run"); }, "Run");
  auto rush = std::make_shared<LambdaState>([this] { Report("Rush"); }, "Rush");
  const auto pressed = [this](engine::Key key) {
    // The key is captured by value because the predicate runs long after this call has returned.
    return [this, key] { return GetEngine().GetInput().GetKeyDown(key); };
  };
  At(idle, run, pressed(engine::Key::O));
  At(run, idle, pressed(engine::Key::I));
  At(run, rush, pressed(engine::Key::Y));
  At(rush, run, pressed(engine::Key::Q));
  _fsm->SetState(idle);
}

}  // namespace pelorin::game
