#pragma once
#include <string>

/// The SDK's string keys the game passes on.
class ConstStringKey {
 public:
  /// The interstitial placement identifier (a setting of the publisher core).
  static const std::string& VANTORO_SDK_INTERID();
};
