/*
 * Returns the identifier by reference straight from PublisherSettings, without a copy.
 */
#include "publisher/ConstStringKey.h"

#include "publisher/PublisherSettings.h"

namespace pelorin::game {

const std::string& ConstStringKey::VANTORO_SDK_INTERID() { return PublisherSettings::Instance().interstitialId; }

}  // namespace pelorin::game
