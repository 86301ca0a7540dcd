#pragma once

/// The SDK's follow-us window.
class FollowUsView {
 public:
  static void Show();
};
