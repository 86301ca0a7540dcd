#pragma once

namespace pelorin::game {

/// The SDK's follow-us window.
class FollowUsView {
 public:
  static void Show();
};

}  // namespace pelorin::game
