/*
 * Switches between two bodies to show one of two states, and punches the one now shown unless the
 * dot started less than 0.1 s ago, so the first drawing of a row stays still.
 */
#include "ui/Dot.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "framework/GameplaySugar.h"
#include "presentation/TweenSugar.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Dot);

namespace pelorin::game {

namespace {
double GameNow(engine::Engine& engine) { return engine.GetTime().Now(true); }
}  // namespace

void Dot::OnStart() { _timeSinceStart = GameNow(GetEngine()); }

void Dot::IsFilled(bool value) {
  if (value) {
    GameplaySugar::On(_onBody);
    GameplaySugar::Off(_offBody);
  } else {
    GameplaySugar::Off(_onBody);
    GameplaySugar::On(_offBody);
  }
  // The bodies are already switched here; only the punch is skipped.
  if (GameNow(GetEngine()) - _timeSinceStart < kPunchGrace) return;
  const engine::Ref<engine::Entity>& shown = value ? _onBody : _offBody;
  if (shown) TweenSugar::PunchUI(shown->GetTransform());
}

}  // namespace pelorin::game
