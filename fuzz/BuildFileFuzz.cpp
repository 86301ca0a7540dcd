// build.json, the list of the build's scenes.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/assets/BuildFile.h"

using namespace pelorin;

// Puts each input in place of the build.json in this process's resource folder, where
// BuildFile::Read, given no path, finds it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static testing::FuzzResources& resources = testing::FuzzResources::Instance();
  resources.Write("build.json", data, size);
  testing::ExpectReadOrFailure([] { engine::BuildFile::Read(); });
  return 0;
}
