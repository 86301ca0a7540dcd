/*
 * The arguments are discarded, so code that continues only from one of these callbacks goes no
 * further.
 */
#include "publisher/VantoroInterface.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::VantoroInterface);

namespace pelorin::game {

void VantoroInterface::ShowInterstitial(const std::function<void()>&) {}

void VantoroInterface::ShowRewardVideo(const std::function<void(bool)>&, const std::string&) {}

void VantoroInterface::VantoroEvent(const std::string&, const std::string&, const std::string&) {}

}  // namespace pelorin::game
