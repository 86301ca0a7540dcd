/*
 * Takes the listener and returns without keeping a copy of it.
 */
#include "publisher/GAMopubIntegration.h"

namespace pelorin::game {

void GAMopubIntegration::ListenForImpressions(const std::function<void(const std::string&)>&) {}

}  // namespace pelorin::game
