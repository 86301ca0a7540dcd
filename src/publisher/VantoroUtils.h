#pragma once
#include <string>

namespace pelorin::game {

/// The SDK's rating-prompt bookkeeping and its web pages.
class VantoroUtils {
 public:
  /// Preferences key counting how often the rating prompt was shown.
  static constexpr const char* kReviewLogKey = "VantoroReviewLog";

  /// True when the rating prompt may be shown now: it never has been.
  static bool FirstShowReview();
  /// Records that the prompt was shown.
  static void AddReviewLog();
  static void OpenReviewURL();
  static void OpenPrivacyURL();
};

}  // namespace pelorin::game
