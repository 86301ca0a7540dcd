/*
 * Loads the SDK's key file through StringKeyManger and turns what can go wrong into content
 * problems: a missing file, a file with no settings, or a Failure thrown while it is read.
 */
#include "app/StringKeyCheck.h"

#include <filesystem>
#include <string>

#include "engine/core/Failure.h"
#include "engine/core/Resources.h"
#include "publisher/StringKeyManger.h"

namespace pelorin::app {
using namespace pelorin::game;

void StringKeyCheck::Run(std::vector<ContentProblem>& problems) {
  const std::filesystem::path file = ResourcePath(std::string(StringKeyManger::JsonName) + ".json");
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    problems.push_back({file.string(), 0, "", "missing: the publisher's SDK reads its configuration from this file"});
    // Ends the pass, so a missing file gives one problem and the reader is never built.
    return;
  }
  // The manager's failures name the file first; the problem keeps only what follows.
  const std::string prefix = file.string() + ": ";
  try {
    StringKeyManger reader(std::filesystem::path("."));
    if (!reader.StringsKey())
      problems.push_back({file.string(), 0, "", "the file holds no settings (an empty string or null)"});
  } catch (const Failure& failure) {
    std::string message = failure.what();
    // A message that doesn't start with the path is kept whole.
    if (message.starts_with(prefix)) message.erase(0, prefix.size());
    problems.push_back({file.string(), 0, "", message});
  }
}

}  // namespace pelorin::app
