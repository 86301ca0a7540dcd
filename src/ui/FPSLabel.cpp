#include "ui/FPSLabel.h"

#include <fmt/format.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "framework/QMath.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::FPSLabel);

namespace pelorin::game {

std::string FPSLabel::GetText() {
  engine::Engine* engine = engine::Engine::Current();
  const float frame = engine ? engine->GetTime().DeltaTime() : 0.0f;
  // A paused frame has no length: 1/0 would be infinite, and no whole number.
  if (frame > 0.0f) _shown = QMath::Round(1.0f / frame);
  return fmt::format("{0}", _shown);
}

}  // namespace pelorin::game
