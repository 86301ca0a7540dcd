#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"

namespace pelorin::game {

/// The SDK's native-ad view.
class NativeAd : public engine::Behaviour {
 public:
  /// Shows the native ad (the ad manager's HideNative hides it).
  void ShowNativeAd();

  static void Reflect(engine::TypeBuilder<NativeAd>&) {}
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::NativeAd, "NativeAd");
