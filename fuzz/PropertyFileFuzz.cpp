// Property files read by the publisher tools, then written back and read again.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "publisher/PropertyOper.h"

using namespace pelorin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static testing::FuzzResources& resources = testing::FuzzResources::Instance();
  const auto file = resources.Write("publisher/fuzz.properties", data, size);
  testing::ExpectReadOrFailure([&] {
    game::PropertyOper table(file.string());
    table.fileName = (resources.Root() / "publisher/saved.properties").string();
    table.Save();
    game::PropertyOper again(table.fileName);
  });
  return 0;
}
