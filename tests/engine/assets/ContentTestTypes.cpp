#include "ContentTestTypes.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>

#include "engine/assets/DataAssetRegistry.h"

PELORIN_REGISTER_COMPONENT(Tests::Probe);
PELORIN_REGISTER_COMPONENT(Tests::LoudProbe);
PELORIN_REGISTER_COMPONENT(Tests::Everything);
PELORIN_REGISTER_DATA_ASSET(Tests::TestSettings);

namespace Tests {

int Probe::alive = 0;

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

ScratchResources::ScratchResources() {
  static std::atomic<int> counter{0};
  _root = std::filesystem::temp_directory_path() /
          ("pelorin-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(_root);
  std::filesystem::create_directories(_root);
  if (const char* previous = std::getenv("PELORIN_RESOURCES")) {
    _previous = previous;
    _hadPrevious = true;
  }
  ::setenv("PELORIN_RESOURCES", _root.c_str(), 1);
  Journal().clear();
}

ScratchResources::~ScratchResources() {
  if (_hadPrevious) ::setenv("PELORIN_RESOURCES", _previous.c_str(), 1);
  else ::unsetenv("PELORIN_RESOURCES");
  std::error_code error;
  std::filesystem::remove_all(_root, error);
}

void ScratchResources::Write(const std::string& relative, const std::string& text) const {
  const std::filesystem::path file = _root / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

int LineOf(const std::string& text, const std::string& marker) {
  const auto at = text.find(marker);
  if (at == std::string::npos) return -1;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

}  // namespace Tests
