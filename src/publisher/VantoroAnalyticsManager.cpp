/*
 * Appends design events to the current stores' database, opening an EventLog on it for each call.
 */
#include "publisher/VantoroAnalyticsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/EventLog.h"
#include "engine/store/Stores.h"

namespace pelorin::game {

void VantoroAnalyticsManager::DesignEvent(const std::string& sort, const std::string& type, const std::string& position,
                                          bool onlyFirst, const std::string&) {
  engine::EventLog events(engine::Stores::Current().Database());
  // Tested before the log line, so a skipped repeat leaves no trace in the log either.
  if (onlyFirst && events.Contains(sort, type, position)) return;
  engine::LogInfo("Design event " + sort + ":" + type + ":" + position);
  events.Append(sort, type, position);
}

}  // namespace pelorin::game
