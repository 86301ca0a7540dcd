/*
 * Builds one colour-tagged information line; a "#" anywhere in the colour suppresses the added
 * one, and the message goes in unescaped.
 */
#include "framework/QLog.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace pelorin::game {

void QLog::PrintColored(const std::string& message, std::string color) {
  const char* mark = color.find('#') == std::string::npos ? "#" : "";
  engine::LogInfo(fmt::format("<color={}{}>{}</color>", mark, color, message));
}

}  // namespace pelorin::game
