#pragma once
#include <vector>

#include "engine/assets/ContentProblem.h"
#include "engine/core/Failure.h"

namespace pelorin::engine {

/// A content file could not be loaded. Every problem found in it is listed; the message is the first one,
/// followed by how many more there were.
class ContentFailure : public Failure {
 public:
  explicit ContentFailure(std::vector<ContentProblem> problems);
  const std::vector<ContentProblem>& Problems() const { return _problems; }

 private:
  std::vector<ContentProblem> _problems;
};

}  // namespace pelorin::engine
