#include "framework/QLog.h"

#include "engine/core/Log.h"

namespace Qorra::Utilities {

void QLog::PrintColored(const std::string& message, std::string color) {
  if (color.find('#') == std::string::npos) color.insert(0, "#");
  Pelorin::LogInfo("<color=" + color + ">" + message + "</color>");
}

}  // namespace Qorra::Utilities
