/*
 * Adds a new member to the shared list through a hub; if none is found, it stays unlisted.
 */
#include "core/PausablesMember.h"

#include "core/PausablesHub.h"
#include "framework/LazySugar.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::PausablesMember);

namespace pelorin::game {

void PausablesMember::OnCreate() {
  if (auto* hub = LazySugar::FindLazy<PausablesHub>()) hub->AddPausable(this);
}

}  // namespace pelorin::game
