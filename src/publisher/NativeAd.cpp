#include "publisher/NativeAd.h"

#include "publisher/VantoroAdManager.h"

namespace pelorin::game {

void NativeAd::ShowNativeAd() { VantoroAdManager::Instance()._nativeShown = true; }

}  // namespace pelorin::game
