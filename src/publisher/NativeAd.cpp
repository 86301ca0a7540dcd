/*
 * Sets a flag on the ad manager singleton, so every view shares one shown state.
 */
#include "publisher/NativeAd.h"

#include "publisher/VantoroAdManager.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::NativeAd);

namespace pelorin::game {

void NativeAd::ShowNativeAd() { VantoroAdManager::Instance()._nativeShown = true; }

}  // namespace pelorin::game
