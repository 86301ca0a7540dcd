/*
 * Gives a test its own resource folder by creating one under the temporary directory and pointing
 * PELORIN_RESOURCES at it, then undoing both at destruction.
 */
#include "support/ScratchResources.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include "support/Testing.h"

namespace pelorin::testing {

ScratchResources::ScratchResources() {
  // The process id separates test programs running side by side, the counter the folders within
  // one.
  static std::atomic<int> counter{0};
  _root = std::filesystem::temp_directory_path() /
          ("pelorin-resources-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // Clears what an earlier process with the same id may have left.
  std::filesystem::remove_all(_root);
  std::filesystem::create_directories(_root);
  if (const char* previous = std::getenv("PELORIN_RESOURCES")) {
    // Copied, because the setenv below may invalidate the pointer from getenv.
    _previous = previous;
    _hadPrevious = true;
  }
  ::setenv("PELORIN_RESOURCES", _root.c_str(), 1);
}

ScratchResources::~ScratchResources() {
  if (_hadPrevious) ::setenv("PELORIN_RESOURCES", _previous.c_str(), 1);
  else ::unsetenv("PELORIN_RESOURCES");
  // With an error code remove_all reports failure instead of throwing out of the destructor.
  std::error_code error;
  std::filesystem::remove_all(_root, error);
}

void ScratchResources::Write(const std::string& relative, const std::string& text) const {
  const std::filesystem::path file = _root / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace pelorin::testing
