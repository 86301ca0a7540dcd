/*
 * Registers EasyAnalytics as a component; the class has no behaviour itself.
 */
#include "publisher/EasyAnalytics.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::EasyAnalytics);
