/*
 * Gives the fuzz targets one private resource folder per process. The first Instance() call
 * creates it, fills it and sets the environment variable, so a target must call that before any
 * reader looks up a resource by name.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace pelorin::testing {

FuzzResources& FuzzResources::Instance() {
  static FuzzResources resources;
  return resources;
}

FuzzResources::FuzzResources() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pelorin-fuzz-XXXXXX").string();
  // mkdtemp overwrites the trailing X's in place, so afterwards the pattern holds the real folder
  // name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("can't make a fuzzing folder below " + pattern);
  _root = pattern;
  // The shipped files come along, so a fuzzed scene finds the templates, settings and assets it names.
  std::filesystem::copy(PELORIN_SHIPPED_RESOURCES, _root, std::filesystem::copy_options::recursive);
  setenv("PELORIN_RESOURCES", _root.c_str(), 1);
}

FuzzResources::~FuzzResources() {
  std::error_code ignored;
  std::filesystem::remove_all(_root, ignored);
}

std::filesystem::path FuzzResources::Write(std::string_view relative, const std::uint8_t* data,
                                           std::size_t size) const {
  std::filesystem::path file = _root / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  // Checked after close() because buffered bytes may fail to reach the disk only when flushed.
  if (!out) throw std::runtime_error("can't write " + file.string());
  return file;
}

}  // namespace pelorin::testing
