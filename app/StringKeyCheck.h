#pragma once
#include <vector>

#include "engine/assets/ContentProblem.h"

namespace pelorin::app {
using namespace pelorin::engine;

/// The SDK's string-key resource ("VantoroJSON/StringKey_Android.json") read as the SDK reads it: the
/// build ships it, and a file the SDK can't decode would only show on a device, as an unconfigured SDK.
class StringKeyCheck {
 public:
  /// A content check pass.
  static void Run(std::vector<ContentProblem>& problems);
};

}  // namespace pelorin::app
