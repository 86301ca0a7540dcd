/*
 * Builds the failure's message from its problem list: three problems give the first one's text and
 * " (and 2 more)".
 */
#include "engine/assets/ContentFailure.h"

namespace pelorin::engine {

namespace {
std::string Summary(const std::vector<ContentProblem>& problems) {
  if (problems.empty()) return "content could not be loaded";
  std::string text = problems.front().ToString();
  if (problems.size() > 1) text += " (and " + std::to_string(problems.size() - 1) + " more)";
  return text;
}
}  // namespace

// The base is initialised before _problems, so Summary reads the list before it is moved away.
ContentFailure::ContentFailure(std::vector<ContentProblem> problems)
    : Failure(Summary(problems)), _problems(std::move(problems)) {}

}  // namespace pelorin::engine
