#include "publisher/NativeAd.h"

#include "publisher/VantoroAdManager.h"

void NativeAd::ShowNativeAd() { VantoroAdManager::Instance()._nativeShown = true; }
