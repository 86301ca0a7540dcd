#include "publisher/VantoroAnalyticsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/EventLog.h"
#include "engine/store/Stores.h"

void VantoroAnalyticsManager::DesignEvent(const std::string& sort, const std::string& type, const std::string& position,
                                          bool onlyFirst, const std::string&) {
  Pelorin::EventLog events(Pelorin::Stores::Current().Database());
  if (onlyFirst && events.Contains(sort, type, position)) return;
  Pelorin::LogInfo("Design event " + sort + ":" + type + ":" + position);
  events.Append(sort, type, position);
}
