/*
 * Passes three fixed event values to VantoroInterface, so callers need no arguments or state.
 */
#include "publisher/B.h"

#include "publisher/VantoroEvent.h"
#include "publisher/VantoroInterface.h"

namespace pelorin::game {

void B::TestEvent() { VantoroInterface::VantoroEvent(VantoroEvent::Ad, VantoroEvent::click, VantoroEvent::revive); }

}  // namespace pelorin::game
