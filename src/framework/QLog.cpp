#include "framework/QLog.h"

#include "engine/core/Log.h"

namespace pelorin::game {

void QLog::PrintColored(const std::string& message, std::string color) {
  if (color.find('#') == std::string::npos) color.insert(0, "#");
  engine::LogInfo("<color=" + color + ">" + message + "</color>");
}

}  // namespace pelorin::game
