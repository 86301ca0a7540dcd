/*
 * Copies _desiredFPS into the engine's time settings at start; later edits aren't reapplied here.
 */
#include "framework/FPSBooster.h"

#include "engine/core/Engine.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::FPSBooster);

namespace pelorin::game {

void FPSBooster::OnStart() { GetEngine().GetTime().SetTargetFrameRate(_desiredFPS); }

}  // namespace pelorin::game
