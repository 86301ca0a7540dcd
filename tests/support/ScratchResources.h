#pragma once
#include <filesystem>
#include <string>
#include "support/Testing.h"

namespace pelorin::testing {

/// A throwaway resource folder for one test: $PELORIN_RESOURCES points at it while it lives, so files
/// written into it are what the loaders find by name. The previous setting comes back afterwards.
class ScratchResources {
 public:
  ScratchResources();
  ~ScratchResources();
  ScratchResources(const ScratchResources&) = delete;
  ScratchResources& operator=(const ScratchResources&) = delete;

  const std::filesystem::path& Root() const { return _root; }
  /// Writes a file below the folder ("scenes/A.json"), making folders on the way.
  void Write(const std::string& relative, const std::string& text) const;

 private:
  std::filesystem::path _root;
  std::string _previous;
  bool _hadPrevious = false;
};

}  // namespace pelorin::testing
