#include "core/PausablesMember.h"

#include "core/PausablesHub.h"
#include "framework/LazySugar.h"

PELORIN_REGISTER_COMPONENT(Qorra::Core::PausablesMember);

namespace Qorra::Core {

void PausablesMember::OnCreate() {
  if (auto* hub = Utilities::LazySugar::FindLazy<PausablesHub>()) hub->AddPausable(this);
}

}  // namespace Qorra::Core
