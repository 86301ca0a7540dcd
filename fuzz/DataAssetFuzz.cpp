// A data asset file read as every registered data asset class in turn: the same bytes meet each class's
// fields, as a settings file can be named as any of them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "engine/assets/ContentProblem.h"
#include "engine/assets/DataAssetRegistry.h"

using namespace pelorin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static testing::FuzzResources& resources = testing::FuzzResources::Instance();
  static const std::vector<const engine::DataAssetType*> types = engine::DataAssetRegistry::Instance().All();
  const auto file = resources.Write("settings/Fuzz.json", data, size);
  for (const engine::DataAssetType* type : types) {
    testing::ExpectReadOrFailure([&] {
      std::vector<engine::ContentProblem> problems;
      type->check(file, problems);
    });
  }
  return 0;
}
