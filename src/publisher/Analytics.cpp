/*
 * Registers Analytics as a component; the class adds no behaviour itself.
 */
#include "publisher/Analytics.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Analytics);
