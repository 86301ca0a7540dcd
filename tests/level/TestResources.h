#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace Tests {

/// A throwaway resource folder for one test: files written into it are what loaders find by name.
class TestResources {
 public:
  TestResources() {
    static int counter = 0;
    _root = std::filesystem::temp_directory_path() /
            ("pelorin-gameplay-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(_root);
    std::filesystem::create_directories(_root);
    if (const char* previous = std::getenv("PELORIN_RESOURCES")) {
      _previous = previous;
      _hadPrevious = true;
    }
    ::setenv("PELORIN_RESOURCES", _root.c_str(), 1);
  }
  ~TestResources() {
    if (_hadPrevious) ::setenv("PELORIN_RESOURCES", _previous.c_str(), 1);
    else ::unsetenv("PELORIN_RESOURCES");
    std::error_code error;
    std::filesystem::remove_all(_root, error);
  }
  TestResources(const TestResources&) = delete;
  TestResources& operator=(const TestResources&) = delete;

  /// Writes a file below the folder ("templates/Spark.json").
  void Write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path file = _root / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  const std::filesystem::path& Root() const { return _root; }

 private:
  std::filesystem::path _root;
  std::string _previous;
  bool _hadPrevious = false;
};

}  // namespace Tests
