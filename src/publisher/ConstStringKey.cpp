#include "publisher/ConstStringKey.h"

#include "publisher/PublisherSettings.h"

const std::string& ConstStringKey::VANTORO_SDK_INTERID() { return PublisherSettings::Instance().interstitialId; }
