#pragma once
#include <string>

namespace pelorin::engine {

/// One thing wrong with a content file: where it is and what was expected there.
struct ContentProblem {
  std::string file;  ///< the file as given to the loader
  int line = 0;      ///< 1-based; 0 when the place could not be found
  std::string path;  ///< a JSON pointer to the value ("/entities/0/components/1/fields/_speed"), "" for the file
  std::string message;

  /// "file:line: path: message", the form every tool prints.
  std::string ToString() const;
};

}  // namespace pelorin::engine
