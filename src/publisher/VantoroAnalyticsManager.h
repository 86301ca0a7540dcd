#pragma once
#include <string>

namespace pelorin::game {

/// The SDK's analytics: design events, recorded in the save database's event table.
class VantoroAnalyticsManager {
 public:
  /// Records one event. With `onlyFirst`, an event already recorded once (same sort, type and position)
  /// is not recorded again. `extra` is passed on to the back end; this core keeps no back end.
  static void DesignEvent(const std::string& sort, const std::string& type, const std::string& position, bool onlyFirst,
                          const std::string& extra);
};

}  // namespace pelorin::game
