/*
 * Formats a problem as one line of text, leaving out a line number of 0 and an empty path.
 */
#include "engine/assets/ContentProblem.h"

namespace pelorin::engine {

std::string ContentProblem::ToString() const {
  std::string text = file;
  if (line > 0) {
    text += ':';
    text += std::to_string(line);
  }
  text += ": ";
  if (!path.empty()) text += path + ": ";
  return text + message;
}

}  // namespace pelorin::engine
