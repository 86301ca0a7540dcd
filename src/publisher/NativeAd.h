#pragma once
#include "engine/core/Component.h"

/// The SDK's native-ad view.
class NativeAd : public Pelorin::Behaviour {
 public:
  /// Shows the native ad (the ad manager's HideNative hides it).
  void ShowNativeAd();
};
