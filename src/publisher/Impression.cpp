/*
 * Passes the two designer-set strings to the analytics manager on each enabling, so re-enabling
 * sends the event again.
 */
#include "publisher/Impression.h"

#include "publisher/VantoroAnalyticsManager.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Impression);

namespace pelorin::game {

void Impression::OnEnable() { VantoroAnalyticsManager::DesignEvent(sort, "Impression", position, false, ""); }

}  // namespace pelorin::game
