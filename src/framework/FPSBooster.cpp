#include "framework/FPSBooster.h"

#include "engine/core/Engine.h"

PELORIN_REGISTER_COMPONENT(Qorra::Utilities::FPSBooster);

namespace Qorra::Utilities {

void FPSBooster::OnStart() { GetEngine().GetTime().SetTargetFrameRate(_desiredFPS); }

}  // namespace Qorra::Utilities
