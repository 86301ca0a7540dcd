#pragma once
#include "engine/core/Component.h"

namespace pelorin::game {

/// The SDK's native-ad view.
class NativeAd : public engine::Behaviour {
 public:
  /// Shows the native ad (the ad manager's HideNative hides it).
  void ShowNativeAd();
};

}  // namespace pelorin::game
