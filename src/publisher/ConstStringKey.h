#pragma once
#include <string>

namespace pelorin::game {

/// The SDK's string keys the game passes on.
class ConstStringKey {
 public:
  /// The interstitial placement identifier (a setting of the publisher core).
  static const std::string& VANTORO_SDK_INTERID();
};

}  // namespace pelorin::game
