#pragma once
#include <functional>
#include <string>

namespace pelorin::game {

/// The ad network's impression feed; this build has none to listen to.
class GAMopubIntegration {
 public:
  /// Does nothing; `listener` is never called.
  static void ListenForImpressions(const std::function<void(const std::string&)>& listener);
};

}  // namespace pelorin::game
